/*
 * Blends the owner's alpha between two values, clamped because an overshooting factor of 1.1 would
 * carry 0 to 1 past 1.
 */
#include "runtime/animation/TweenAlpha.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenAlpha);

void TweenAlpha::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    Owner().alpha = glm::clamp(glm::mix(from, to, factor), 0.0f, 1.0f);
}

}  // namespace VeskGame

/*
 * Blends the angle as a plain number, so 350 to 10 turns back through 180 instead of crossing 360.
 */
#include "runtime/animation/TweenRotation.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenRotation);

void TweenRotation::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenRotation::OnUpdate(float factor, bool) {
    Owner().angle = glm::mix(from, to, factor);
}

}  // namespace VeskGame

/*
 * Blends x and y scale separately and without a clamp: from 1 to 2, a factor of 1.1 gives 2.1.
 */
#include "runtime/animation/TweenScale.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenScale);

void TweenScale::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenScale::OnUpdate(float factor, bool) {
    Owner().scale = glm::mix(from, to, factor);
}

}  // namespace VeskGame

/*
 * Blends the owner's x and y in its parent's space and writes its z back unchanged.
 */
#include "runtime/animation/TweenPosition.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenPosition);

TweenPosition& TweenPosition::MoveTo(Object& object, Vec2 worldPoint, float duration, Easing easing, float delay) {
    auto& tween = Begin<TweenPosition>(object, duration);
    tween.from = object.position;
    // Converted once, so the target moves along with the parent afterwards; the object must have a
    // parent.
    tween.to = object.Parent()->WorldTransform().Inverse() * worldPoint;
    tween.easing = easing;
    // Set after Begin, which resets the delay to 0.
    tween.delay = delay;
    return tween;
}

void TweenPosition::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenPosition::OnUpdate(float factor, bool) {
    Owner().position = {glm::mix(from, to, factor), Owner().position.z};
}

}  // namespace VeskGame

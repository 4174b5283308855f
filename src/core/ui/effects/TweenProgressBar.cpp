/*
 * Tweens a running total that may go beyond 1, and shows on the bar only the part that belongs to
 * the current round.
 */
#include "core/ui/effects/TweenProgressBar.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenProgressBar);

// A fill that is under way sets out afresh from where it is: keeping its factor would make the bar jump.
TweenProgressBar& TweenProgressBar::Begin(ProgressBar& bar, float add, float speed) {
    const auto* running = bar.Owner().GetComponent<TweenProgressBar>();
    const bool isUnderWay = running && running->IsPlaying();
    // The tween's Value keeps the full rounds that the bar has lost: at 1.2 the bar itself shows
    // 0.2.
    const float current = isUnderWay ? running->Value : bar.Value();
    // What is still to come is kept. With Value 1.2 on its way to 1.5, adding 0.5 gives a target
    // of 2, which takes 0.8 seconds at speed 1.
    const float target = (isUnderWay ? running->to : current) + add;
    const float duration = speed > 0 ? std::abs(target - current) / speed : 0;

    auto& tween = TweenValue::Begin<TweenProgressBar>(bar.Owner(), duration, current, target);
    tween.targetBar = bar;
    return tween;
}

TweenProgressBar* TweenProgressBar::Begin(Object& object, float add, float speed) {
    auto* bar = object.GetComponent<ProgressBar>();
    return bar ? &Begin(*bar, add, speed) : nullptr;
}

void TweenProgressBar::Fields(FieldList& fields) {
    TweenValue::Fields(fields);
    fields.Optional("targetBar", targetBar);
}

void TweenProgressBar::OnUpdate(float factor, bool finished) {
    TweenValue::OnUpdate(factor, finished);
    if (targetBar) {
        // 1.25 becomes 0.25, but exactly 2 becomes 1, so a fill that ends on a whole number leaves
        // the bar full, not empty.
        targetBar->SetValue(Value > 1 ? Value - std::ceil(Value) + 1 : Value);
    }
}

}  // namespace VeskGame

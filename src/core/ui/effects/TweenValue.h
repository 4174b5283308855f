/*
 * Provides the number tween that the label count and the bar fill build on: Begin sets the ends,
 * and each update derives Value from them.
 */
#pragma once

#include "runtime/animation/Tween.h"

namespace VeskGame {

/// Tweens a number, and hands it to a callback every frame.
class TweenValue : public Tween {
public:
    template <class T = TweenValue>
    static T& Begin(Object& object, float duration, float current, float target) {
        T& tween = Tween::Begin<T>(object, duration);
        tween.from = current;
        tween.to = target;
        // Set at once, so that code reading Value before the first update finds the start.
        tween.Value = current;
        return tween;
    }

    void Fields(FieldList& fields) override;
    void OnUpdate(float factor, bool finished) override;

    void SetStartToCurrentValue() { from = Value; }
    void SetEndToCurrentValue() { to = Value; }

    float from = 0;
    float to = 1;
    Callback<float> onUpdate;
    float Value = 0;
};

}  // namespace VeskGame

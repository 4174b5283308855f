#pragma once

#include "runtime/animation/Easing.h"
#include "runtime/base/Callback.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

enum class TweenStyle { Once, Loop, PingPong };

/// Drives a factor from 0 to 1 while it is enabled, and disables itself at the end. It ignores the time scale.
class Tween : public Component {
public:
    /// Starts the object's tween of that class afresh, once and without delay, adding it if there is none.
    template <class T>
    static T& Begin(Object& object, float duration) {
        T& tween = object.GetOrAddComponent<T>();
        tween.StartOnce(duration);
        return tween;
    }

    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnAnimate() override;
    void OnLayout() override;

    /// Shows the first value at once. Whether the tween is playing stays as it is.
    void ResetToBeginning();
    /// Goes on from where it is.
    void PlayForward();
    void Restart();
    bool IsPlaying() const { return IsEnabled() && !isFinished; }

    float duration = 1;
    float delay = 0;
    Easing easing = Easing::Linear;
    TweenStyle style = TweenStyle::Once;
    /// Starts over whenever its object is shown, and to that end stays enabled when it finishes.
    bool replays = false;
    Event<> onFinished;

protected:
    /// The factor is eased, and may overshoot.
    virtual void OnUpdate(float factor, bool finished) = 0;

private:
    void StartOnce(float seconds);
    void Rewind();
    void Show();

    float waited = 0;
    /// In durations, so that a change of `duration` makes no jump. The way back of a ping-pong runs from 1 to 2.
    float progress = 0;
    bool isFinished = false;
    bool hasShown = false;
};

}  // namespace VeskGame

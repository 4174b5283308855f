/*
 * Turns unscaled time into progress, eases it and hands it to the subclass through OnUpdate.
 * OnAnimate uses up the delay, then advances progress and wraps or ends it. OnLayout supplies a
 * first value if none was shown since the last Rewind.
 */
#include "runtime/animation/Tween.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

void Tween::Fields(FieldList& fields) {
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("easing", easing);
    fields.Add("style", style);
    fields.Add("replay", replays);
    fields.Add("progress", progress);
}

void Tween::OnActivate() {
    if (replays) {
        ResetToBeginning();
    }
}

void Tween::OnAnimate() {
    if (isFinished && replays) {
        return;
    }
    // With delay 0.5, waited 0.4 and a frame of 0.25, the wait takes 0.1 and the remaining 0.15
    // moves the tween.
    const float wait = std::clamp(delay - waited, 0.0f, Time::UnscaledDelta());
    waited += wait;
    const float seconds = Time::UnscaledDelta() - wait;
    if (seconds <= 0) {
        return;
    }

    progress += duration > 0 ? seconds / duration : 1;
    isFinished = style == TweenStyle::Once && progress >= 1;
    progress = isFinished ? 1 : std::fmod(progress, style == TweenStyle::PingPong ? 2.0f : 1.0f);
    if (isFinished) {
        // This comes before Show and onFinished, so a handler that restarts the tween is not
        // switched off afterwards.
        SetEnabled(replays);
    }
    const bool hasJustFinished = isFinished;
    Show();
    if (hasJustFinished) {
        onFinished();
    }
}

// The first value is there for the first drawing, which may come before the first step.
void Tween::OnLayout() {
    if (!hasShown) {
        Show();
    }
}

void Tween::ResetToBeginning() {
    Rewind();
    Show();
}

void Tween::PlayForward() {
    isFinished = false;
    SetEnabled(true);
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::StartOnce(float seconds) {
    duration = seconds;
    delay = 0;
    style = TweenStyle::Once;
    replays = false;
    // Nothing is shown here, so the caller of Begin can still set the end values.
    Rewind();
    PlayForward();
}

void Tween::Rewind() {
    waited = 0;
    progress = 0;
    isFinished = false;
    hasShown = false;
}

void Tween::Show() {
    hasShown = true;
    // A ping-pong progress of 1.75 is eased as 0.25; a finished tween gets exactly 1, whatever the
    // easing.
    OnUpdate(isFinished ? 1 : Ease(easing, progress <= 1 ? progress : 2 - progress), isFinished);
}

}  // namespace VeskGame

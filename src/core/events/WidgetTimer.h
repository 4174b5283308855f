#pragma once

#include "core/ui/WidgetBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// Counts scaled time on one object, for everybody who uses that object. A run fires at the first tick at which the
/// time already counted exceeds its duration, so a duration of 0 lets a whole frame pass.
class WidgetTimer : public WidgetBase {
public:
    using ActionDelegate = Callback<WidgetTimer&>;
    static constexpr int Forever = -1;

    void OnTick() override;

    /// Counts of 0 and 1 both give one time-out.
    void RunTimer(float duration, int repeatCount = 0);
    void RunTimerForever(float duration) { RunTimer(duration, Forever); }
    void RunNextLoop();
    void Stop(bool isFire);
    /// Stops without firing, and forgets `OnTimeChanged`.
    void Reset();
    void Pause() { IsPaused = true; }
    void Resume() { IsPaused = false; }

    bool IsRepeatOver() const { return RepeatCount != Forever && ElapsedRepeat >= RepeatCount; }
    float GetProgress() const { return ElapsedTime / DurTime; }

    ActionDelegate OnTimeChanged;
    ActionDelegate OnTimeOut;
    /// The slot that `DelayDoAction` fills.
    ActionDelegate OnTimeOutTriggerAction;
    ActionDelegate OnRepeatOver;

    float DurTime = 0;
    int RepeatCount = 0;
    bool IsRunning = false;
    float ElapsedTime = 0;
    int ElapsedRepeat = 0;
    bool IsPaused = false;
    bool IsTimeOut = false;

private:
    void StartRun();
    void Fire();
};

inline namespace GlobalFunctions {

/// The object's timer, which is added when it has none. Null for no object.
WidgetTimer* GetTimer(const Ref<Object>& object);
/// Runs the action once on the object's timer, in place of whatever that timer was waiting for.
void DelayDoAction(Object& object, Callback<> action, float delay);
void StopDelayDoAction(Object& object);
/// Destroys the object after the delay, on its own timer.
void DestroyAfter(Object& object, float delay);

}  // namespace GlobalFunctions
}  // namespace VeskGame

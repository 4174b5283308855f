/*
 * Counts time in `OnTick` and calls the time-out callbacks when a run is over, then starts the
 * next run or stops. The free functions build one-off delays on the single timer of an object,
 * which is why a new delay on that object displaces the old one.
 */
#include "core/events/WidgetTimer.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetTimer);

void WidgetTimer::OnTick() {
    if (!IsRunning || IsPaused) {
        return;
    }
    // Counting and firing take separate ticks. With a duration of 0.1 and ticks of 0.04, three
    // ticks count up to 0.12 and the fourth fires.
    if (ElapsedTime <= DurTime) {
        ElapsedTime += Time::Delta();
        OnTimeChanged(*this);
        return;
    }
    ++ElapsedRepeat;
    // With a count of 3, the first two time-outs go through `RunNextLoop` and the third through
    // `Stop`, which also calls `OnRepeatOver`.
    if (IsRepeatOver()) {
        Stop(true);
    } else {
        RunNextLoop();
    }
}

void WidgetTimer::RunTimer(float duration, int repeatCount) {
    DurTime = duration;
    RepeatCount = repeatCount;
    ElapsedRepeat = 0;
    IsTimeOut = false;
    StartRun();
}

void WidgetTimer::RunNextLoop() {
    StartRun();
    Fire();
}

void WidgetTimer::Stop(bool isFire) {
    // Comes before the callbacks, so a run that one of them starts is not wiped out.
    Reset();
    if (isFire) {
        Fire();
        OnRepeatOver(*this);
    }
}

void WidgetTimer::Reset() {
    OnTimeChanged = nullptr;
    IsRunning = false;
    IsPaused = false;
    IsTimeOut = false;
    ElapsedTime = 0;
    ElapsedRepeat = 0;
}

void WidgetTimer::StartRun() {
    IsRunning = true;
    IsPaused = false;
    ElapsedTime = 0;
}

void WidgetTimer::Fire() {
    IsTimeOut = true;
    OnTimeOut(*this);
    OnTimeOutTriggerAction(*this);
}

inline namespace GlobalFunctions {

WidgetTimer* GetTimer(const Ref<Object>& object) {
    return object ? &object->GetOrAddComponent<WidgetTimer>() : nullptr;
}

void DelayDoAction(Object& object, Callback<> action, float delay) {
    WidgetTimer& timer = *GetTimer(object);
    if (timer.IsRunning) {
        Log::Warning("打断运行中延迟执行逻辑！");
        timer.Reset();
    }
    timer.OnTimeOutTriggerAction = [action = std::move(action)](WidgetTimer&) { action(); };
    timer.RunTimer(delay);
}

void StopDelayDoAction(Object& object) {
    GetTimer(object)->Reset();
}

void DestroyAfter(Object& object, float delay) {
    DelayDoAction(object, Bind(&object, &Object::Destroy), delay);
}

}  // namespace GlobalFunctions
}  // namespace VeskGame

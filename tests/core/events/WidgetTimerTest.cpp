/*
 * Drives timers frame by frame on objects in an otherwise empty scene. One test follows the
 * callbacks of a repeating timer, the others the delayed calls built on it. An object has one such
 * call at a time, so a new one replaces the old.
 */
#include "core/events/WidgetTimer.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

using Timer = EmptyScene;

TEST_F(Timer, FiresOnceTheTimeAlreadyCountedExceedsItsDuration) {
    // A power of two, so the sums are exact and can be compared as text.
    frameSeconds = 0.0625f;
    std::vector<std::string> events;
    WidgetTimer& timer = *GetTimer(AddToWorld("{}"));
    timer.OnTimeChanged = [&](WidgetTimer& running) { events.push_back(fmt::to_string(running.ElapsedTime)); };
    timer.OnTimeOut = [&](WidgetTimer&) { events.emplace_back("out"); };
    timer.OnRepeatOver = [&](WidgetTimer&) { events.emplace_back("over"); };
    timer.RunTimer(0.125f, 2);
    RunFrames(20);

    // At 0.125 the duration is reached but not exceeded, so the timer fires only after 0.1875. The
    // second round counts from zero again.
    EXPECT_THAT(events, ElementsAre("0.0625", "0.125", "0.1875", "out", "0.0625", "0.125", "0.1875", "out", "over"));
    EXPECT_TRUE(timer.IsTimeOut && !timer.IsRunning && !timer.OnTimeChanged);
}

TEST_F(Timer, WaitsWhilePausedOrHiddenAndThenGoesOn) {
    Object& object = AddToWorld("{}");
    bool hasRun = false;
    DelayDoAction(
        object, [&] { hasRun = true; }, 1);
    RunFor(0.8s);
    GetTimer(object)->Pause();
    RunFor(1s);
    GetTimer(object)->Resume();
    object.SetActive(false);
    RunFor(1s);
    EXPECT_FALSE(hasRun);

    object.SetActive(true);
    // Only 0.8 s have counted so far; the paused and the hidden second add nothing, and 0.3 s more
    // pass the limit of 1.
    RunFor(0.3s);
    EXPECT_TRUE(hasRun);
}

TEST_F(Timer, ASecondDelayedCallReplacesTheFirstAndAZeroDelayLetsAFramePass) {
    Object& object = AddToWorld("{}");
    std::string ran;
    DelayDoAction(
        object, [&] { ran += "first"; }, 0);
    DelayDoAction(
        object, [&] { ran += "second"; }, 0);
    RunFrames();
    EXPECT_EQ(ran, "");
    RunFrames();
    EXPECT_EQ(ran, "second");
    EXPECT_EQ(CountInLog("打断运行中延迟执行逻辑！"), 1);

    DelayDoAction(
        object, [&] { ran += "third"; }, 0);
    StopDelayDoAction(object);
    RunFrames(5);
    EXPECT_EQ(ran, "second");
}

}  // namespace
}  // namespace VeskGame

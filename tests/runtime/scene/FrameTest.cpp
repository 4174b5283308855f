/*
 * Pins down what happens when within a frame: creation, activation, beginning, ticking and removal
 * of components, and the handling of input, time, routines, messages and scene loading. Most tests
 * build objects from template text, run a set number of frames or seconds and compare the steps
 * noted by probes, or the messages heard, with an exact order. Taking the steps also empties the
 * record, so each check sees only what came after the previous one.
 */
#include "runtime/scene/Dispatcher.h"
#include "runtime/scene/Probe.h"
#include "runtime/scene/Routine.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Time.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Frame = EmptyScene;

struct Listener : Component {
    void Hear(const Message& message) { heard.push_back(message.id); }
    void Relay() { Dispatcher::Current().Send({"relayed"}); }

    std::vector<std::string> heard;
};

TEST_F(Frame, ComponentsAreCreatedAtOnceAndBeginInTheNextFrame) {
    Object& root = AddToWorld(R"(
        name: A
        Probe: {target: B}
        children: [{name: B, active: false, Probe: {}}])");
    // A is created before its child, yet already sees it, so references are filled in before any
    // OnCreate runs. B is created though inactive, but neither activated nor begun.
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A create, sees B", "B create", "A activate"));

    RunFrames();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A begin", "A tick", "A late"));

    // A is active already, so this must not note a second activation.
    root.SetActive(true);
    root.GetComponent<Probe>()->onTick = [&] { root.Find("B")->SetActive(true); };
    RunFrames();
    // B is activated at once in the middle of A's tick, but it gets no tick or late tick until it
    // has begun in the next frame.
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A tick", "B activate", "A late"));
    RunFrames();
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("B begin", "A tick", "B tick", "A late", "B late"));
}

TEST_F(Frame, ADoomedObjectStopsAtOnceAndIsGoneAtTheEndOfTheFrame) {
    Object& killer = AddToWorld("{name: A, Probe: {}}");
    const Ref<Object> victim = AddToWorld("{name: B, Probe: {}, children: [{name: C, Probe: {}}]}");
    RunFrames();
    // Doomed before it ever began, so of D only the removal may show up in the frame below.
    AddToWorld("{name: D, Probe: {}}").Destroy();
    Probe::TakeSteps();

    bool wasStillThere = false;
    killer.GetComponent<Probe>()->onTick = [&] {
        victim->Destroy();
        // A doomed object stays reachable until the frame ends, so code still running in that
        // frame can use it.
        wasStillThere = static_cast<bool>(victim);
    };
    RunFrames();

    // B gets no tick although A doomed it in this very frame, and the removal reaches its child C
    // as well.
    EXPECT_THAT(Probe::TakeSteps(), ElementsAre("A tick", "A late", "B remove", "C remove", "D remove"));
    EXPECT_TRUE(wasStillThere);
    EXPECT_FALSE(victim);
}

TEST_F(Frame, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddToWorld("{name: A, Probe: {}}").GetComponent<Probe>()->onTick = [] { throw std::runtime_error("oops"); };
    AddToWorld("{name: B, Probe: {}}");
    RunFrames();
    EXPECT_THAT(Probe::TakeSteps(), testing::Contains("B tick"));
    ExpectError("oops in Probe::OnTick of A");
}

TEST_F(Frame, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input& input = Input::Current();
    input.Queue({.type = InputEvent::Type::Press, .position = {10, 20}});
    input.Queue({.type = InputEvent::Type::Release, .position = {30, 40}});

    // Both events wait in the queue, but the release is held back for the next frame. Taken
    // together, the press would be over before anyone could see it. The pointer too stays where
    // the press was.
    RunFrames();
    EXPECT_TRUE(input.WasPressed() && input.IsHeld() && !input.WasReleased());
    EXPECT_EQ(input.Pointer(), Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(input.WasReleased() && !input.IsHeld() && !input.WasPressed());
}

TEST_F(Frame, AStallIsNoJumpAndTheTimeScaleApplies) {
    frameSeconds = 30;
    Time::SetScale(0.5f);
    RunFrames();
    // The 30 seconds are capped first and scaled afterwards. Scaled first, they would be 15
    // seconds and then be capped to the full maximum.
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MaxDelta / 2);
}

// The routine keeps a copy of the pointer across its waits, so the counter must outlive it.
Routine CountSlowly(int* count) {
    for (;;) {
        ++*count;
        co_await WaitSeconds(1);
    }
}

TEST_F(Frame, ARoutinePausesWithItsOwnerAndEndsWithIt) {
    Object& owner = AddToWorld("{Probe: {}}");
    int count = 0;
    const Ref<RunningRoutine> routine = StartRoutine(*owner.GetComponent<Probe>(), CountSlowly(&count));
    // A routine runs up to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(count, 1);

    RunFor(0.7s);
    owner.SetActive(false);
    RunFor(5s);
    EXPECT_EQ(count, 1);
    owner.SetActive(true);
    RunFor(0.4s);
    // Only active time counts towards the wait: 0.7 and 0.4 seconds make 1.1, and the 5 seconds in
    // between are left out.
    EXPECT_EQ(count, 2);

    owner.Destroy();
    RunFor(2s);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine);
}

Routine FailAfterAFrame(int* count) {
    ++*count;
    co_await NextFrame();
    throw std::runtime_error("broke");
}

TEST_F(Frame, ARoutineThatThrowsIsLoggedAndEndsWhileTheFrameGoesOn) {
    Object& owner = AddToWorld("{name: A, Probe: {}}");
    AddToWorld("{name: B, Probe: {}}");
    int count = 0;
    const Ref<RunningRoutine> routine = StartRoutine(*owner.GetComponent<Probe>(), FailAfterAFrame(&count));
    // More frames than the failure needs, to show that the routine isn't resumed after it.
    RunFrames(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine);
    EXPECT_THAT(Probe::TakeSteps(), testing::Contains("B late"));
    ExpectError("broke");
}

TEST_F(Frame, RegistrationsWaitForTheDispatchersUpdateUnlessImmediate) {
    Dispatcher& bus = Dispatcher::Current();
    // The owner is inactive throughout, and its handlers are called all the same.
    auto& listener = AddToWorld("{active: false}").AddComponent<Listener>();
    bus.Add("queued", {&listener, &Listener::Hear});
    bus.Add("immediate", {&listener, &Listener::Hear}, true);
    bus.Send({"queued"});
    bus.Send({"immediate"});
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("immediate"));

    // The removal is applied before the addition, so the handler stays.
    bus.Add("immediate", {&listener, &Listener::Hear});
    bus.Remove("immediate", {&listener, &Listener::Hear});
    RunFrames();
    // Takes effect only at the next update, so the message sent right after it is still heard.
    bus.Remove("queued", {&listener, &Listener::Hear});
    bus.Send({"queued"});
    bus.Send({"immediate"});
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("queued", "immediate"));

    RunFrames();
    bus.Send({"queued"});
    // Sent with a delay: nothing may arrive after 0.4 seconds, and the message must be there after
    // 0.6.
    bus.Send({"immediate"}, 0.5f);
    RunFor(0.4s);
    EXPECT_THAT(listener.heard, IsEmpty());
    RunFor(0.2s);
    EXPECT_THAT(listener.heard, ElementsAre("immediate"));
}

TEST_F(Frame, AMessageSentByAHandlerIsDeliveredBeforeTheNextHandlerRuns) {
    Dispatcher& bus = Dispatcher::Current();
    auto& listener = AddToWorld("{}").AddComponent<Listener>();
    auto& gone = AddToWorld("{}").AddComponent<Listener>();
    bus.Add("first", {&gone, &Listener::Relay}, true);
    bus.Add("first", {&listener, &Listener::Relay}, true);
    bus.Add("first", {&listener, &Listener::Hear}, true);
    bus.Add("relayed", {&listener, &Listener::Hear}, true);
    // Its handler stands first in the list. If it still ran, "relayed" would be heard twice.
    gone.Destroy();
    RunFrames();

    bus.Send({"first"});
    // The relay runs before Hear and sends from within the delivery of "first", so the inner
    // message arrives before the outer one goes on.
    EXPECT_THAT(listener.heard, ElementsAre("relayed", "first"));
}

using SceneLoading = Game;

TEST_F(SceneLoading, IsDoneOnlyOnceTheNewSceneHasBegunAndSparesWhatIsKept) {
    BootToMenu();
    Stage& stage = Stage::Current();
    const Ref<Object> left = AddToWorld("{name: Left}");
    const Ref<Object> kept = AddToWorld("{name: Kept}");
    const Ref<Object> uiRoot = stage.Find("UI_Root");
    stage.KeepAcrossScenes(*kept);

    const auto load = stage.LoadAsync("Scene_Main");
    EXPECT_LT(load->progress, 1);
    RunUntil([&] { return load->isDone; });

    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(left);
    // The test never asked to keep the UI root, which must survive by itself, outside the new
    // scene.
    EXPECT_TRUE(kept && uiRoot);
    EXPECT_FALSE(stage.Scene().Find("UI_Root"));
    EXPECT_TRUE(stage.Scene().Find("LoginRoot")->Components().front()->HasBegun());
}

}  // namespace
}  // namespace VeskGame

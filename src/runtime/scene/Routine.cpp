/*
 * Resumes started coroutines, at most once a frame each, while their owners are live, and drops
 * them once they finish, are stopped or lose their owner.
 */
#include "runtime/scene/Routine.h"

#include <list>

#include "runtime/base/AppLocal.h"
#include "runtime/scene/Guarded.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

using RunningRoutines = std::list<RunningRoutine>;

}  // namespace

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void RunningRoutine::ResumeAll() {
    auto& all = AppLocal<RunningRoutines>();
    for (RunningRoutine& running : all) {
        // A routine started during this pass joins the end of the list and is reached by this same
        // loop; lastFrame keeps it from running twice in one frame.
        if (running.IsOver() || !running.owner->IsLive() || running.lastFrame == Time::FrameCount()) {
            continue;
        }
        float& secondsToWait = running.routine.handle.promise().secondsToWait;
        secondsToWait -= Time::Delta();
        if (secondsToWait <= 0) {
            running.Resume();
        }
    }
    all.remove_if([](const RunningRoutine& running) { return running.IsOver(); });
}

bool RunningRoutine::IsOver() const {
    return isStopped || !owner || owner->IsDoomed() || routine.handle.done();
}

void RunningRoutine::Resume() {
    lastFrame = Time::FrameCount();
    // An exception that escapes leaves the coroutine done, so the next sweep drops it.
    Guarded(*owner, "a routine", [this] { routine.handle.resume(); });
}

Ref<RunningRoutine> StartRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = AppLocal<RunningRoutines>().emplace_back(owner, std::move(routine));
    running.Resume();
    return running;
}

}  // namespace VeskGame

#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "runtime/scene/Component.h"

namespace VeskGame {

/// The return type of a coroutine that the frame loop resumes. Inside one, `co_await NextFrame()` or
/// `co_await WaitSeconds(0.5f)`. Take its arguments by value: references would not outlast the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        float secondsToWait = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Waits for that much scaled time, and at least until the next frame.
struct WaitSeconds : std::suspend_always {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const { handle.promise().secondsToWait = seconds; }

    float seconds;
};

inline WaitSeconds NextFrame() {
    return WaitSeconds(0);
}

/// A routine that was started. It pauses while its owner is not live, and ends with its owner.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    /// It is not resumed again. A routine may stop itself, and then runs on to its next wait.
    void Stop() { isStopped = true; }

    /// The frame loop's step.
    static void ResumeAll();

private:
    friend Ref<RunningRoutine> StartRoutine(Component& owner, Routine routine);

    bool IsOver() const;
    void Resume();

    Ref<Component> owner;
    Routine routine;
    std::int64_t lastFrame = 0;
    bool isStopped = false;
};

/// Runs the routine up to its first wait, inside this call.
Ref<RunningRoutine> StartRoutine(Component& owner, Routine routine);

}  // namespace VeskGame

/*
 * Times how long something takes to appear, counted from the call that shows it through the drawn
 * frames that fill it in. TimeShowing reports its results by hand, so benchmarks that use it must
 * be registered with UseManualTime.
 */
#include "bench/Timing.h"

#include <stdexcept>

namespace VeskGame {
namespace {

// A panel begins in the frame after it is made, and its lists may fill one frame later still.
constexpr int FramesToShow = 3;

}  // namespace

void RunDrawnFrame(Harness& game) {
    game.RunFrames();
    DrawList list = Application::Current().Draw();
    // Keeps the compiler from dropping the drawing, whose result is otherwise unused.
    benchmark::DoNotOptimize(list);
}

double TimeToShow(Harness& game, const std::function<void()>& show) {
    const auto start = std::chrono::steady_clock::now();
    show();
    for (int frame = 0; frame < FramesToShow; ++frame) {
        RunDrawnFrame(game);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TimeShowing(benchmark::State& state, Harness& game, const std::function<void()>& show,
                 const std::function<void()>& hide) {
    // Takes work left over from the setup out of the first time.
    RunDrawnFrame(game);
    state.counters["first_ms"] = 1000 * TimeToShow(game, show);
    for ([[maybe_unused]] auto iteration : state) {
        hide();
        // Lets the hiding settle outside the measured time, without drawing.
        game.RunFrames(FramesToShow);
        state.SetIterationTime(TimeToShow(game, show));
    }
    RequireNoProblems(game);
}

void RequireNoProblems(const Harness& game) {
    if (!game.problems.empty()) {
        throw std::runtime_error(game.problems.front());
    }
}

}  // namespace VeskGame

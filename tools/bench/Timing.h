#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "support/Harness.h"

namespace VeskGame {

/// Runs one frame up to its finished draw list.
void RunDrawnFrame(Harness& game);

/// The seconds that an action takes, with the frames in which what it shows is filled in.
double TimeToShow(Harness& game, const std::function<void()>& show);

/// Times `show` again and again, with an untimed `hide` between. The first time is reported apart, as `first_ms`.
void TimeShowing(benchmark::State& state, Harness& game, const std::function<void()>& show,
                 const std::function<void()>& hide);

/// Throws when the game has logged an error, since its times then say nothing.
void RequireNoProblems(const Harness& game);

}  // namespace VeskGame

#pragma once

#include <cstdint>
#include <set>

#include "runtime/base/Random.h"
#include "support/Harness.h"

namespace VeskGame {

/// Plays without a plan: taps, drags, presses back, pauses, lets days pass and restarts. A seed replays its run.
class RandomPlayer {
public:
    /// `boot` starts the program that is played.
    RandomPlayer(Harness& game, std::uint64_t seed, std::function<void()> boot)
        : game(game), random(seed), boot(std::move(boot)) {}

    /// Throws when the game logs an exception, or shows a screen on which nothing can be tapped.
    void Play(std::int64_t frames);

    std::set<std::string> scenesSeen;

private:
    void Act();
    void TapAButton();
    void DropOrDrag();
    void ComeBack(std::chrono::seconds away);
    Vec2 AnyPoint();

    Harness& game;
    Random random;
    std::function<void()> boot;
};

}  // namespace VeskGame

#pragma once

#include <cstdint>

namespace VeskGame {

/// A small generator of random numbers that gives the same sequence for a seed on every system.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The generator that the game's rules draw from.
    static Random& Shared();
    /// The generator for what is only looks, so that a blink changes no outcome.
    static Random& Cosmetic();

    void Seed(std::uint64_t seed) { state = seed; }
    /// A whole number from 0 to `count` - 1; 0 when there is nothing to choose from.
    int Below(int count);
    /// A real from `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

}  // namespace VeskGame

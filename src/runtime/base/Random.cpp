/*
 * Draws numbers from a 64-bit counter that `Next` advances and mixes; `Below` and `Range` each use
 * up one draw, so the order of calls decides the results.
 */
#include "runtime/base/Random.h"

#include <limits>

#include "runtime/base/AppLocal.h"

namespace VeskGame {

Random& Random::Shared() {
    return AppLocal<Random>();
}

Random& Random::Cosmetic() {
    struct ForLooks : Random {};
    return AppLocal<ForLooks>();
}

int Random::Below(int count) {
    // Scales the draw instead of taking a remainder: 2^31 with a `count` of 6 gives 3.
    return count <= 0 ? 0 : static_cast<int>(std::uint64_t{Next()} * count >> 32);
}

float Random::Range(float min, float max) {
    // Dividing by the largest draw lets the share reach 1.
    const double share = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

// A counter run through a mixing function, so that neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

}  // namespace VeskGame

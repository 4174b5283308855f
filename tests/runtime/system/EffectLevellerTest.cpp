#include <cmath>

#include <gtest/gtest.h>

#include "runtime/system/EffectLeveller.h"

namespace VeskGame {
namespace {

/// The sound of one drop, about what picking a shape up, letting it go, its landing and a gasp make together.
constexpr double Drop = 0.004;

/// Drops one shape after another at that pace, and gives the lowest gain of the last.
float DropEvery(EffectLeveller& leveller, double& seconds, double pace, int drops) {
    float gain = 1;
    for (int drop = 0; drop < drops; ++drop, seconds += pace) {
        gain = leveller.Admit(seconds, Drop);
    }
    return gain;
}

TEST(EffectLeveller, LowersEffectsOnlyInABusyStretchAndForgetsItAfterARest) {
    EffectLeveller leveller;
    double seconds = 0;
    EXPECT_EQ(DropEvery(leveller, seconds, 10, 12), 1) << "a drop every ten seconds";
    const float busy = DropEvery(leveller, seconds, 1.5, 40);
    EXPECT_LT(20 * std::log10(busy), -4);
    // Seven times the drops are lowered, but still heard.
    EXPECT_GT(20 * std::log10(busy), -9);
    seconds += 60;
    EXPECT_EQ(leveller.Admit(seconds, Drop), 1);
}

}  // namespace
}  // namespace VeskGame

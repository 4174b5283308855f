/*
 * Turns the sound remembered into each new effect's gain.
 */
#include "runtime/system/EffectLeveller.h"

#include <cmath>

namespace VeskGame {

float EffectLeveller::Admit(double seconds, double sound) {
    remembered *= std::exp((rememberedAt - seconds) / MemorySeconds);
    rememberedAt = seconds;
    // With 0.01 remembered, the power is 0.5 cubed, 0.125, and the gain 0.354.
    const double power = remembered <= RoomSeconds ? 1 : std::pow(RoomSeconds / remembered, Slope);
    remembered += power * sound;
    return static_cast<float>(std::sqrt(power));
}

}  // namespace VeskGame

/*
 * Scales mixed samples by a gain that moves towards 0 or 1 and carries over between calls.
 */
#include "runtime/system/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace VeskGame {

void GainRamp::Apply(std::span<std::int16_t> samples) {
    const float target = isAudible ? 1.0f : 0.0f;
    // Exact comparison holds, since the clamping below ends on the target itself.
    if (gain == target) {
        if (target == 0) {
            std::ranges::fill(samples, 0);
        }
        isSilent = target == 0;
        return;
    }
    for (size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        gain = target > gain ? std::min(target, gain + step) : std::max(target, gain - step);
        for (int channel = 0; channel < channels; ++channel) {
            std::int16_t& sample = samples[frame + channel];
            sample = static_cast<std::int16_t>(std::lround(static_cast<float>(sample) * gain));
        }
    }
    // Set after scaling: a fade spanning two buffers reports silence with the second.
    isSilent = gain == 0;
}

}  // namespace VeskGame

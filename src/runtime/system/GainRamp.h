#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace VeskGame {

/// Brings the mixed sound in and out over a few milliseconds, so that pausing and resuming make no click. The
/// target is set on one thread while the sound thread applies the ramp to what it mixes.
class GainRamp {
public:
    /// Seconds from silence to full sound, or back.
    static constexpr float RampSeconds = 0.012f;

    GainRamp(int sampleRate, int channels)
        : step(1.0f / (RampSeconds * static_cast<float>(sampleRate))), channels(channels) {}

    void FadeIn() { isAudible = true; }
    void FadeOut() { isAudible = false; }
    /// True once a fade-out has reached silence.
    bool IsSilent() const { return isSilent; }

    /// Ramps the interleaved samples of whole frames towards the target, one step a frame.
    void Apply(std::span<std::int16_t> samples);

private:
    const float step;
    const int channels;
    std::atomic<bool> isAudible = true;
    std::atomic<bool> isSilent = false;
    float gain = 1;
};

}  // namespace VeskGame

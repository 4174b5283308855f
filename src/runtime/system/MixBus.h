#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VeskGame {

/// What the whole mix passes through on its way to the loudspeaker. The sounds are made with room for several to
/// meet, which leaves the mix too quiet for the small loudspeakers of phones and laptops; this lifts it by a fixed
/// gain. Where sounds that meet would then pass the ceiling, on the samples or between them, a limiter that looks a
/// few milliseconds ahead turns the whole mix down smoothly, and brings it back within a tenth of a second. No sample
/// is bent on its own, and each sound alone stays under the ceiling, so that it passes untouched, only later and
/// louder.
class MixBus {
public:
    /// The lift brings a minute of play to about -20 LUFS, where sound for small devices sits.
    static constexpr float GainDecibels = 8.5f;
    /// Under -1 dB of full scale, with room for the peaks between the samples that the estimate misses.
    static constexpr float CeilingDecibels = -1.5f;
    static constexpr float LookAheadSeconds = 0.005f;
    /// Seconds in which the gain comes back most of the way after a peak.
    static constexpr float ReleaseSeconds = 0.12f;

    MixBus(int sampleRate, int channels);

    /// Interleaved samples of whole frames, from -1 to 1, in place.
    void Apply(std::span<float> samples);
    /// The same on the mixer's signed 16-bit samples.
    void Apply(std::span<std::int16_t> samples);
    /// Frames from a sample going in to its coming out.
    int Latency() const { return latency; }
    /// What the limiter leaves of the frame that came out last: 1 when it holds nothing back.
    float LimiterGain() const { return level; }

private:
    /// Half the taps of the filter that estimates the sound between two samples.
    static constexpr int HalfTaps = 16;
    /// Fine enough for noise up to the top of the band, which a coarser estimate lets past the ceiling.
    static constexpr int Oversampling = 8;

    void ApplyFrame(float* frame);
    float PeakBetween(int channel) const;
    float HeldGain(float wanted);
    /// Where the sample of a channel lies that came in that many frames ago.
    size_t Index(int ago, int channel) const;

    const int channels;
    const int lookAhead;
    const int latency;
    const float gain;
    const float ceiling;
    const float release;
    std::array<std::array<float, 2 * HalfTaps>, Oversampling - 1> phases{};
    /// Below this, no sample that the filter reaches can make a peak between the samples that passes the ceiling.
    float quietEnough = 0;

    /// The frames since `latency` ago and as far back as the filter reaches, newest at `newest`.
    std::vector<float> delay;
    int newest = 0;
    /// The gain that each of the last `lookAhead` frames asks for, and the smoothed gain, both newest at `step`.
    std::vector<float> wanted;
    std::vector<float> envelope;
    int step = 0;
    float held = 1;
    int heldFor = 0;
    float released = 1;
    double envelopeSum = 0;
    float level = 1;
};

}  // namespace VeskGame

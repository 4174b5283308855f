#include "runtime/system/MixBus.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace VeskGame {
namespace {

constexpr int MostChannels = 8;
constexpr float FullScale = 32768;
/// The window of the filter that estimates the sound between the samples: flat within a tenth of a decibel up to
/// 20 kHz.
constexpr double KaiserBeta = 4;

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

}  // namespace

MixBus::MixBus(int sampleRate, int channels)
    : channels(channels),
      lookAhead(std::max(1, static_cast<int>(std::lround(LookAheadSeconds * static_cast<float>(sampleRate))))),
      latency(HalfTaps + lookAhead - 1),
      gain(Amplitude(GainDecibels)),
      ceiling(Amplitude(CeilingDecibels)),
      release(1 - std::exp(-1 / (ReleaseSeconds * static_cast<float>(sampleRate)))),
      delay(static_cast<size_t>((HalfTaps + lookAhead) * channels)),
      wanted(lookAhead, 1.0f),
      envelope(lookAhead, 1.0f),
      envelopeSum(lookAhead) {
    if (channels < 1 || channels > MostChannels) {
        throw std::invalid_argument("the mix bus takes one to eight channels");
    }
    // A windowed sinc for each point between two samples, scaled so that a steady level passes unchanged.
    float reach = 1;
    for (int phase = 1; phase < Oversampling; ++phase) {
        auto& taps = phases[phase - 1];
        for (int ago = 0; ago < 2 * HalfTaps; ++ago) {
            const double t = static_cast<double>(phase) / Oversampling - HalfTaps + ago;
            const double edge = std::sqrt(std::max(0.0, 1 - (t / HalfTaps) * (t / HalfTaps)));
            const double window = std::cyl_bessel_i(0, KaiserBeta * edge) / std::cyl_bessel_i(0, KaiserBeta);
            taps[ago] = static_cast<float>(window * std::sin(std::numbers::pi * t) / (std::numbers::pi * t));
        }
        const float sum = std::reduce(taps.begin(), taps.end());
        std::ranges::transform(taps, taps.begin(), [sum](float tap) { return tap / sum; });
        reach = std::max(reach, std::transform_reduce(taps.begin(), taps.end(), 0.0f, std::plus(),
                                                      [](float tap) { return std::abs(tap); }));
    }
    quietEnough = ceiling / reach;
}

void MixBus::Apply(std::span<float> samples) {
    for (size_t start = 0; start + channels <= samples.size(); start += channels) {
        ApplyFrame(&samples[start]);
    }
}

void MixBus::Apply(std::span<std::int16_t> samples) {
    std::array<float, MostChannels> frame{};
    for (size_t start = 0; start + channels <= samples.size(); start += channels) {
        for (int channel = 0; channel < channels; ++channel) {
            frame[channel] = static_cast<float>(samples[start + channel]) / FullScale;
        }
        ApplyFrame(frame.data());
        for (int channel = 0; channel < channels; ++channel) {
            const float scaled = std::clamp(std::round(frame[channel] * FullScale), -FullScale, FullScale - 1);
            samples[start + channel] = static_cast<std::int16_t>(scaled);
        }
    }
}

/// Takes in a frame, and gives back the one from `latency` frames before at the gain that it may have.
void MixBus::ApplyFrame(float* frame) {
    newest = (newest + 1) % (static_cast<int>(delay.size()) / channels);
    step = (step + 1) % lookAhead;
    for (int channel = 0; channel < channels; ++channel) {
        delay[Index(0, channel)] = frame[channel] * gain;
    }
    float peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        peak = std::max(peak, PeakBetween(channel));
    }
    // Each frame's gain is the lowest of any peak within the look-ahead, brought in over the look-ahead by a moving
    // average, so that it has reached that lowest value by the time the peak comes out.
    const float allowed = std::min(HeldGain(peak > ceiling ? ceiling / peak : 1), released + (1 - released) * release);
    released = allowed;
    envelopeSum += allowed - std::exchange(envelope[step], allowed);
    level = static_cast<float>(envelopeSum / lookAhead);
    for (int channel = 0; channel < channels; ++channel) {
        frame[channel] = delay[Index(latency, channel)] * level;
    }
}

/// The highest level between the sample `HalfTaps` frames ago and the next, on the samples and between them. Where
/// the mix is quiet, that is the louder of the two samples, since nothing between them can reach the ceiling.
float MixBus::PeakBetween(int channel) const {
    float peak = std::max(std::abs(delay[Index(HalfTaps, channel)]), std::abs(delay[Index(HalfTaps - 1, channel)]));
    float nearby = 0;
    for (int ago = 0; ago < 2 * HalfTaps; ++ago) {
        nearby = std::max(nearby, std::abs(delay[Index(ago, channel)]));
    }
    if (nearby <= quietEnough) {
        return peak;
    }
    for (const auto& taps : phases) {
        float value = 0;
        for (int ago = 0; ago < 2 * HalfTaps; ++ago) {
            value += taps[ago] * delay[Index(ago, channel)];
        }
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

/// The lowest gain wanted by the last `lookAhead` frames. It is searched for again only once it has passed.
float MixBus::HeldGain(float want) {
    wanted[step] = want;
    if (want <= held) {
        held = want;
        heldFor = lookAhead - 1;
        return held;
    }
    if (--heldFor >= 0) {
        return held;
    }
    held = 1;
    for (int age = 0; age < lookAhead; ++age) {
        const float earlier = wanted[(step - age + lookAhead) % lookAhead];
        if (earlier < held) {
            held = earlier;
            heldFor = lookAhead - 1 - age;
        }
    }
    heldFor = std::max(heldFor, 0);
    return held;
}

size_t MixBus::Index(int ago, int channel) const {
    const int frames = static_cast<int>(delay.size()) / channels;
    return static_cast<size_t>(((newest - ago + frames) % frames) * channels + channel);
}

}  // namespace VeskGame

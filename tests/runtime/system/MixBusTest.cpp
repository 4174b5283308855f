#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/base/Random.h"
#include "runtime/system/MixBus.h"
#include "support/Loudness.h"

namespace VeskGame {
namespace {

constexpr int Rate = 44100;
constexpr int Stereo = 2;
/// Frames in one mixed buffer, which the look-ahead does not divide evenly.
constexpr size_t BufferFrames = 300;

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Two seconds of stereo sound, a function of the time in seconds and the channel.
std::vector<float> Make(const std::function<float(double, int)>& wave) {
    std::vector<float> samples;
    for (int frame = 0; frame < 2 * Rate; ++frame) {
        for (int channel = 0; channel < Stereo; ++channel) {
            samples.push_back(wave(static_cast<double>(frame) / Rate, channel));
        }
    }
    return samples;
}

double Sine(double hertz, double seconds, double phase = 0) {
    return std::sin(2 * std::numbers::pi * hertz * seconds + phase);
}

template <class Sample>
void ApplyInBuffers(MixBus& bus, std::vector<Sample>& samples) {
    for (size_t start = 0; start < samples.size(); start += BufferFrames * Stereo) {
        bus.Apply(std::span(samples).subspan(start, std::min(BufferFrames * Stereo, samples.size() - start)));
    }
}

TEST(MixBus, UnderTheCeilingTheMixOnlyComesOutLaterAndLouder) {
    // A chord whose peaks stay under the ceiling once lifted, different on each side.
    const float level = Amplitude(MixBus::CeilingDecibels - MixBus::GainDecibels - 0.5f) / 3;
    const std::vector<float> in = Make([level](double time, int channel) {
        return static_cast<float>(level * (Sine(220, time) + Sine(330 + 110 * channel, time) + Sine(1320, time)));
    });
    std::vector<float> out = in;
    MixBus bus(Rate, Stereo);
    ApplyInBuffers(bus, out);
    const size_t latency = static_cast<size_t>(bus.Latency()) * Stereo;
    ASSERT_GT(latency, 0u);
    for (size_t index = 0; index < latency; ++index) {
        ASSERT_EQ(out[index], 0);
    }
    for (size_t index = latency; index < out.size(); ++index) {
        ASSERT_NEAR(out[index], in[index - latency] * Amplitude(MixBus::GainDecibels), 1e-6) << index;
    }
    EXPECT_EQ(bus.LimiterGain(), 1);
}

TEST(MixBus, NoPeakPassesTheCeilingNorClipsWhateverComesIn) {
    Random random(5);
    // Lifted, its samples lie at full scale, and its peaks half as high again between them.
    const float betweenSamples = Amplitude(-MixBus::GainDecibels) * std::numbers::sqrt2_v<float>;
    const std::pair<const char*, std::function<float(double, int)>> sounds[] = {
        {"a low tone at full scale", [](double time, int) { return static_cast<float>(Sine(200, time)); }},
        {"a high tone with its peaks between the samples",
         [betweenSamples](double time, int) {
             return static_cast<float>(betweenSamples * Sine(Rate / 4.0, time, std::numbers::pi / 4));
         }},
        {"a knock out of silence",
         [](double time, int channel) { return std::fmod(time, 0.5) < 0.0002 ? channel ? -0.9f : 0.9f : 0.0f; }},
        {"bursts of noise",
         [&random](double time, int) { return std::fmod(time, 0.1) < 0.05 ? random.Range(-1, 1) : 0.0f; }},
        {"a tone that swells to full scale",
         [](double time, int) { return static_cast<float>(time / 2 * Sine(3000, time)); }},
    };
    for (const auto& [name, wave] : sounds) {
        SCOPED_TRACE(name);
        std::vector<std::int16_t> samples;
        for (const float sample : Make(wave)) {
            samples.push_back(static_cast<std::int16_t>(std::lround(sample * 32767)));
        }
        MixBus bus(Rate, Stereo);
        ApplyInBuffers(bus, samples);
        std::vector<float> out;
        for (const std::int16_t sample : samples) {
            EXPECT_TRUE(sample > -32767 && sample < 32767) << "clipped";
            out.push_back(static_cast<float>(sample) / 32768);
        }
        EXPECT_LE(Loudness::Measure(out, Stereo, Rate).truePeak, -1);
    }
}

TEST(MixBus, AfterAPeakTheFullGainComesBackSoonButNotAtOnce) {
    // Half a second whose peaks between the samples pass the ceiling however its samples are rounded off, and then a
    // quiet tone.
    const float quiet = Amplitude(-30);
    std::vector<float> samples = Make([quiet](double time, int) {
        return static_cast<float>(time < 0.5 ? Sine(Rate / 4.0, time, std::numbers::pi / 4) : quiet * Sine(500, time));
    });
    MixBus bus(Rate, Stereo);
    ApplyInBuffers(bus, samples);
    const auto liftAfter = [&](double seconds) {
        const size_t start = (static_cast<size_t>((0.5 + seconds) * Rate) + bus.Latency()) * Stereo;
        float peak = 0;
        for (size_t index = start; index < start + Rate / 100 * Stereo; ++index) {
            peak = std::max(peak, std::abs(samples[index]));
        }
        return 20 * std::log10(peak / quiet);
    };
    EXPECT_LT(liftAfter(0.01), MixBus::GainDecibels - 1);
    EXPECT_NEAR(liftAfter(1), MixBus::GainDecibels, 0.1);
}

TEST(LoudnessMeter, FindsThePeaksOfAHighToneBetweenItsSamples) {
    // Near the top of the band a few points between two samples miss the peak by half a decibel, and a short filter
    // makes up for it with a gain of its own. The tone swells in and out, since a sudden edge overshoots.
    const float level = Amplitude(-1);
    for (const double phase : {0.0, 0.3, 1.1, 2.9}) {
        SCOPED_TRACE(phase);
        const std::vector<float> tone = Make([&](double time, int) {
            const double swell = std::min({1.0, time / 0.1, (2 - time) / 0.1});
            return static_cast<float>(level * swell * swell * Sine(19000, time, phase));
        });
        EXPECT_NEAR(Loudness::Measure(tone, Stereo, Rate).truePeak, -1, 0.04);
    }
}

}  // namespace
}  // namespace VeskGame

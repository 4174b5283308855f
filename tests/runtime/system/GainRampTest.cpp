#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/system/GainRamp.h"

namespace VeskGame {
namespace {

constexpr int Rate = 44100;
constexpr int Stereo = 2;
constexpr std::int16_t Loud = 20000;
/// Frames in one mixed buffer, which the ramp does not divide evenly.
constexpr int BufferFrames = 300;

/// Runs a steady stereo tone through the ramp, a buffer at a time, and gives the left channel.
std::vector<int> Mix(GainRamp& ramp, int buffers) {
    std::vector<int> left;
    for (int buffer = 0; buffer < buffers; ++buffer) {
        std::vector<std::int16_t> samples(BufferFrames * Stereo, Loud);
        ramp.Apply(samples);
        for (size_t frame = 0; frame < samples.size(); frame += Stereo) {
            EXPECT_EQ(samples[frame], samples[frame + 1]);
            left.push_back(samples[frame]);
        }
    }
    return left;
}

/// Frames until the tone has reached `level`, and the largest change between two frames on the way.
std::pair<int, int> Glide(const std::vector<int>& tone, int level) {
    int largestStep = 0;
    for (size_t frame = 1; frame < tone.size(); ++frame) {
        largestStep = std::max(largestStep, std::abs(tone[frame] - tone[frame - 1]));
        if (tone[frame] == level) {
            return {static_cast<int>(frame), largestStep};
        }
    }
    return {-1, largestStep};
}

TEST(GainRamp, PausingAndResumingGlideOverAFewMillisecondsWithoutAStep) {
    GainRamp ramp(Rate, Stereo);
    EXPECT_EQ(Mix(ramp, 1).front(), Loud);
    EXPECT_FALSE(ramp.IsSilent());

    const int rampFrames = static_cast<int>(GainRamp::RampSeconds * Rate) + 1;
    // A step of a thousandth of full scale lies some 60 dB under the tone: no click.
    const int smallStep = Loud / rampFrames + 1;
    ramp.FadeOut();
    const auto [framesOut, stepOut] = Glide(Mix(ramp, 4), 0);
    EXPECT_GT(framesOut, rampFrames / 2);
    EXPECT_LE(framesOut, rampFrames);
    EXPECT_LE(stepOut, smallStep);
    EXPECT_TRUE(ramp.IsSilent());
    EXPECT_EQ(Mix(ramp, 1).back(), 0);

    ramp.FadeIn();
    const auto [framesIn, stepIn] = Glide(Mix(ramp, 4), Loud);
    EXPECT_LE(framesIn, rampFrames);
    EXPECT_LE(stepIn, smallStep);
    EXPECT_FALSE(ramp.IsSilent());
}

}  // namespace
}  // namespace VeskGame

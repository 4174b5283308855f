#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/SoundJobs.h"
#include "bake/Sox.h"
#include "bake/Workbench.h"
#include "runtime/base/AppLocal.h"
#include "runtime/system/Audio.h"

namespace VeskGame::Bake {
namespace {

using testing::HasSubstr;

double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The share of the samples at which the wave crosses zero: next to none in a thump that has no tone.
double CrossingRate(const std::vector<float>& samples) {
    int crossings = 0;
    for (size_t index = 1; index < samples.size(); ++index) {
        crossings += (samples[index - 1] < 0) != (samples[index] < 0);
    }
    return crossings / static_cast<double>(samples.size());
}

void ExpectCleanEffect(const Waveform& sound) {
    EXPECT_LT(std::abs(sound.samples.front()), 0.05f) << "clicks as it starts";
    EXPECT_LT(std::abs(sound.samples.back()), 0.01f) << "clicks as it ends";
    EXPECT_GT(CrossingRate(sound.samples) * Waveform::Rate / 2, 120) << "too low for a small loudspeaker";
}

void ExpectSeamlessLoop(const Waveform& sound) {
    EXPECT_GE(sound.Seconds(), 35);
    const std::span<const float> samples = sound.samples;
    EXPECT_NEAR(samples.back(), samples.front(), 0.025f) << "clicks at the seam";
    constexpr size_t Moment = Waveform::Rate / 50;
    EXPECT_GT(Rms(samples.last(Moment)), Rms(samples) / 10) << "falls silent before the seam";
    EXPECT_GT(Rms(samples.first(Moment)), Rms(samples) / 10) << "is silent after the seam";
}

TEST(BakedSounds, AreLoudEnoughAndNeitherClipNorClickNorGap) {
    const AppScope app;
    ASSERT_FALSE(Audio::GroupNames().empty());
    for (const std::string& name : Audio::GroupNames()) {
        const SoundGroup& group = *Audio::FindGroup(name);
        for (const AudioSource& source : group.sources) {
            SCOPED_TRACE(source.file);
            const Waveform sound = Sox::Decode(source.file, 1);
            EXPECT_LT(sound.Peak(), 0.9f);
            EXPECT_GT(Rms(sound.samples), 0.04);
            if (group.isLooping) {
                ExpectSeamlessLoop(sound);
            } else {
                ExpectCleanEffect(sound);
            }
        }
    }
}

/// A content folder with one file of recipes and one tune.
class SoundJobs : public testing::Test {
protected:
    /// Gives the errors; empty when the bake succeeds.
    std::string Bake(const std::string& recipes, const std::string& bars = "") {
        WriteAsset(folder.File("content/sounds/test.yaml"), recipes);
        WriteAsset(folder.File("content/sounds/tune.abc"), "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n" + bars + "\n");
        Bakery bakery(folder.File("content"), folder.File("assets"));
        try {
            AddSoundJobs(bakery);
        } catch (const std::exception& error) {
            return error.what();
        }
        testing::internal::CaptureStderr();
        bakery.Run();
        return testing::internal::GetCapturedStderr();
    }

    Workbench folder;
};

TEST_F(SoundJobs, ALoopIsAsLongAsItsBarsAndBeginsWithItsOwnRinging) {
    ASSERT_EQ(Bake("Tune: {volume: 1, tune: tune.abc}", "|: z e g | c e g :|"), "");
    const Waveform loop = Sox::Decode(folder.File("assets/sounds/Tune.ogg"), 1);
    EXPECT_EQ(loop.samples.size(), 8 * Waveform::Rate);
    EXPECT_GT(Rms(std::span(loop.samples).first(1000)), 0.001);
}

TEST_F(SoundJobs, ASlipIsReportedWithItsFileAndLine) {
    for (const char* layer : {"{synth: 0.1 kazoo 440}", "{synth: 0.1 sine 440, gian: 3}", "{synth: 1 sine 440; true}",
                              "{synth: 0.1 sine 440, filter: gain 20}", "{notes: c H, instrument: 12, step: 0.1}",
                              "{voice: ax, hertz: [400], seconds: 1}", "{voice: a, hertz: [], seconds: 1}"}) {
        EXPECT_THAT(Bake(fmt::format("Beep:\n  volume: 1\n  layers:\n    - {}", layer)), HasSubstr("test.yaml:4:"))
            << layer;
    }
    EXPECT_THAT(Bake("../Tune: {volume: 1, tune: tune.abc}"), HasSubstr("test.yaml:1:"));
    EXPECT_THAT(Bake("Tune: {volume: 1, tune: tune.abc}", "c e g | c e g |\nc e g c | c e g |"),
                HasSubstr("tune.abc: Warning in line-char 7"));
}

}  // namespace
}  // namespace VeskGame::Bake

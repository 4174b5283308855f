#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/SoundJobs.h"
#include "bake/Sox.h"
#include "bake/Workbench.h"
#include "runtime/base/AppLocal.h"
#include "runtime/system/Audio.h"
#include "runtime/system/MixBus.h"
#include "support/Loudness.h"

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

/// The momentary loudness of the loudest 400 ms of a group as the game plays it, in LUFS: at its volume, on both
/// sides, after the effects of sox given and through the mix bus; of the loudest of its variations. An effect is
/// heard out of silence and into it, and a tune twice over, so that its seam is measured too.
double LoudestMoment(std::string_view name, const std::string& effects = "") {
    const SoundGroup& group = *Audio::FindGroup(name);
    constexpr size_t Silence = Waveform::Rate * 2 * 4 / 10;
    double loudest = -std::numeric_limits<double>::infinity();
    for (const AudioSource& source : group.sources) {
        Waveform sound = Sox::Decode(source.file, 2);
        if (!effects.empty()) {
            sound = Sox::Process(sound, effects);
        }
        std::vector<float> heard(group.isLooping ? 0 : Silence);
        for (int time = 0; time < (group.isLooping ? 2 : 1); ++time) {
            heard.insert(heard.end(), sound.samples.begin(), sound.samples.end());
        }
        MixBus bus(Waveform::Rate, 2);
        heard.resize(heard.size() + (group.isLooping ? 0 : Silence) + bus.Latency() * 2);
        std::ranges::transform(heard, heard.begin(), [&](float sample) { return sample * group.volume; });
        bus.Apply(std::span(heard));
        loudest = std::max(loudest, Loudness::Measure(heard, 2, Waveform::Rate).loudestMoment);
    }
    return loudest;
}

/// What sounds in a level, by its place in the mix.
constexpr std::array EffectsOfPlay{"Drop", "Thud", "Spark", "Catch", "Deny"};
constexpr std::array Jingles{"Star1", "Star2", "Star3", "Reward", "Hint", "LevelUp",
                             "Win",   "Lose",  "Hurt",  "Pet",    "Sceam"};
/// Any two of these may start together, or one just after the other.
constexpr std::array HeardTogether{"Drop", "Thud",  "Spark",  "Catch",  "Deny", "Tick",
                                   "Pick", "Crack", "Splash", "Meteor", "Hurt", "Sceam"};

TEST(BakedSounds, StandInTheirPlacesInTheMixOfALevel) {
    const AppScope app;
    const double tune = LoudestMoment("MusicLevel");
    double effects = 0;
    for (const char* name : EffectsOfPlay) {
        const double loudness = LoudestMoment(name);
        EXPECT_GE(loudness, tune + 2.5) << name << " is lost in the tune";
        EXPECT_LE(loudness, tune + 5.5) << name << " drowns the tune";
        effects += loudness / EffectsOfPlay.size();
    }
    for (const char* name : Jingles) {
        const double loudness = LoudestMoment(name);
        EXPECT_GE(loudness, effects - 2) << name;
        EXPECT_LE(loudness, effects + 3) << name << " jumps out of the mix";
    }
    EXPECT_NEAR(LoudestMoment("Tick"), effects, 4);
    // A small loudspeaker plays next to nothing below 300 Hz, and a landing must still be heard there.
    const double smallThud = LoudestMoment("Thud", "highpass 300");
    EXPECT_GT(smallThud, LoudestMoment("Thud") - 3);
    EXPECT_NEAR(smallThud, LoudestMoment("Spark", "highpass 300"), 2);
}

TEST(BakedSounds, TheVoicesOfFacesAtRestAreNoQuieterThanTheOthers) {
    const AppScope app;
    std::vector<double> others;
    for (const char* name : {"Sceam", "Hurt", "Pet"}) {
        others.push_back(LoudestMoment(name));
    }
    for (const char* name : {"Glance", "Yawn", "Giggle", "Gasp"}) {
        const double loudness = LoudestMoment(name);
        EXPECT_GE(loudness, std::ranges::min(others)) << name << " is lost";
        EXPECT_LE(loudness, std::ranges::max(others)) << name;
    }
}

TEST(BakedSounds, LeaveRoomForTwoEffectsOfPlayOverTheTune) {
    const AppScope app;
    const auto loudestPeak = [](std::string_view name) {
        const SoundGroup& group = *Audio::FindGroup(name);
        float peak = 0;
        for (const AudioSource& source : group.sources) {
            peak = std::max(peak, Sox::Decode(source.file, group.isLooping ? 2 : 1).Peak());
        }
        return peak * group.volume;
    };
    std::vector<float> peaks;
    for (const char* name : HeardTogether) {
        peaks.push_back(loudestPeak(name));
    }
    std::ranges::sort(peaks, std::greater());
    // Whenever they start, their peaks can meet on one of the tune's.
    EXPECT_LT(peaks[0] + peaks[1] + loudestPeak("MusicLevel"), 1);
}

/// The lift of the mix bus, as a factor.
float Lift() {
    return std::pow(10.0f, MixBus::GainDecibels / 20);
}

/// What the mix bus changes in a sound, beyond its lift and its latency, against the lifted sound; in decibels.
double Residual(const std::vector<float>& sound) {
    std::vector<float> heard = sound;
    MixBus bus(Waveform::Rate, 2);
    heard.resize(heard.size() + bus.Latency() * 2);
    bus.Apply(std::span(heard));
    double change = 0;
    double total = 0;
    for (size_t index = 0; index < sound.size(); ++index) {
        const double wanted = sound[index] * Lift();
        change += std::pow(heard[index + bus.Latency() * 2] - wanted, 2);
        total += wanted * wanted;
    }
    return 10 * std::log10(change / total);
}

TEST(BakedSounds, EachPassesTheMixBusAloneUnchanged) {
    const AppScope app;
    for (const std::string& name : Audio::GroupNames()) {
        const SoundGroup& group = *Audio::FindGroup(name);
        for (const AudioSource& source : group.sources) {
            SCOPED_TRACE(source.file);
            Waveform sound = Sox::Decode(source.file, 2);
            std::ranges::transform(sound.samples, sound.samples.begin(),
                                   [&](float sample) { return sample * group.volume; });
            EXPECT_LT(Residual(sound.samples), -30);
        }
    }
}

/// The sound of something that happens every second and a half.
using Round = std::vector<std::pair<double, const char*>>;

/// The level's tune with a round of effects every second and a half, each at its full volume, as if nothing lowered
/// a sound that comes again soon.
std::vector<float> PlayRounds(const Round& round, double seconds) {
    const SoundGroup& tune = *Audio::FindGroup("MusicLevel");
    std::vector<float> mix = Sox::Decode(tune.sources.front().file, 2).samples;
    mix.resize(static_cast<size_t>(seconds * Waveform::Rate) * 2);
    std::ranges::transform(mix, mix.begin(), [&](float sample) { return sample * tune.volume; });
    int variation = 0;
    for (double start = 1; start < seconds - 3; start += 1.5, ++variation) {
        for (const auto& [after, name] : round) {
            const SoundGroup& group = *Audio::FindGroup(name);
            const Waveform sound = Sox::Decode(group.sources[variation % group.sources.size()].file, 2);
            const auto first = static_cast<size_t>((start + after) * Waveform::Rate) * 2;
            for (size_t index = 0; index < sound.samples.size(); ++index) {
                mix[first + index] += sound.samples[index] * group.volume;
            }
        }
    }
    return mix;
}

TEST(BakedSounds, TheTuneDipsUnderPeaksOnlyForAMoment) {
    const AppScope app;
    const std::pair<const char*, Round> scenes[] = {
        {"a shape dropped, landing, and a face that gasps", {{0, "Pick"}, {0.6, "Drop"}, {1.3, "Thud"}, {1.5, "Gasp"}}},
        {"a shape that lands on a stone and cracks an egg", {{0, "Thud"}, {0, "Spark"}, {0, "Crack"}, {0, "Gasp"}}},
    };
    const float dip = std::pow(10.0f, -2.0f / 20);
    float lowest = 1;
    for (const auto& [name, round] : scenes) {
        SCOPED_TRACE(name);
        std::vector<float> mix = PlayRounds(round, 20);
        MixBus bus(Waveform::Rate, 2);
        int longestDip = 0;
        for (size_t frame = 0, run = 0; frame < mix.size(); frame += 2) {
            bus.Apply(std::span(mix).subspan(frame, 2));
            run = bus.LimiterGain() < dip ? run + 1 : 0;
            longestDip = std::max(longestDip, static_cast<int>(run));
            lowest = std::min(lowest, bus.LimiterGain());
        }
        EXPECT_LT(longestDip, Waveform::Rate / 5);
        EXPECT_LE(Loudness::Measure(mix, 2, Waveform::Rate).truePeak, -1);
    }
    // Without a peak that the limiter holds back by more, the test would say nothing.
    EXPECT_LT(lowest, dip);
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

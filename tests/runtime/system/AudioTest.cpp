#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/system/Audio.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

/// The left channel of what a sound device played into a file.
std::vector<float> ReadOutput(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> left;
    for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        left.push_back(frame[0]);
    }
    return left;
}

float MeanLoudness(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t index = from; index < to; ++index) {
        sum += std::abs(samples[index]);
    }
    return static_cast<float>(sum / static_cast<double>(to - from));
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Audio::AddListener([this](const std::string& name) { heard.push_back(name); });
    }

    static void Wait(int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            Audio::Tick(1.0f / 60);
        }
    }

    std::vector<std::string> heard;
    AppScope app;
};

TEST_F(AudioTest, OneGroupIsNotStackedInOneInstant) {
    for (const char* name : {"Thud", "Thud", "Tap", "NoSuchSound", "Thud"}) {
        Audio::Play(name);
    }
    Wait(6);
    Audio::Play("Thud");
    EXPECT_THAT(heard, ElementsAre("Thud", "Tap", "Thud"));
}

TEST_F(AudioTest, EachSwitchSilencesEffectsAndMusicUntilItIsSetBack) {
    const std::function<void(bool)> switches[] = {
        Audio::SetAllMuted,
        Audio::SetListenerPaused,
        Audio::SetSuspended,
        [](bool isOff) { Audio::SetListenerVolume(isOff ? 0 : 1); },
        [](bool isOff) { Audio::FindGroup("Win")->isMuted = Audio::FindGroup("MusicMenu")->isMuted = isOff; },
        [](bool isOff) {
            Audio::FindGroup("Win")->sources[0].isMuted = Audio::FindGroup("MusicMenu")->sources[0].isMuted = isOff;
        }};
    Audio::Play("MusicMenu");
    for (const auto& silence : switches) {
        SCOPED_TRACE(&silence - switches);
        for (const bool isOff : {false, true, false}) {
            silence(isOff);
            Wait();
            heard.clear();
            Audio::Play("Win");
            EXPECT_EQ(heard.empty(), isOff);
            EXPECT_EQ(Audio::AudibleMusic(), isOff ? "" : "MusicMenu");
        }
    }
}

TEST_F(AudioTest, ATuneGoesOnWhenAskedForAgainAndFadesIntoAnother) {
    for (const char* name : {"MusicMenu", "MusicMenu"}) {
        Audio::Play(name);
        Wait();
    }
    Audio::Play("MusicLevel");
    Wait(2);
    EXPECT_EQ(Audio::AudibleMusic(), "MusicMenu");
    Wait();
    EXPECT_THAT(heard, ElementsAre("MusicMenu", "MusicLevel"));
}

TEST_F(AudioTest, ATuneMutedInTheFrameOfItsStartIsNeverHeard) {
    Audio::Play("MusicMenu");
    Audio::FindGroup("MusicMenu")->isMuted = true;
    Wait();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AudioTest, PlayingLeavesTheRandomNumbersOfTheGameAlone) {
    Random untouched = Random::Shared();
    Audio::Play("Thud");
    EXPECT_EQ(Random::Shared().Below(1'000'000), untouched.Below(1'000'000));
}

TEST_F(AudioTest, EverySoundPlaysOnADeviceAndAMissingDeviceIsOnlyAWarning) {
    std::vector<LogType> logged;
    Log::AddListener([&](const LogEntry& entry) { logged.push_back(entry.type); });
    for (const char* driver : {"none-such", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        for (const std::string& name : Audio::GroupNames()) {
            Audio::Play(name);
            Wait();
        }
    }
    EXPECT_EQ(heard.size(), 2 * Audio::GroupNames().size());
    EXPECT_THAT(logged, ElementsAre(LogType::Warning));
}

TEST(AudioDevice, MinimisingFadesTheTuneOutAndRestoringFadesItBackIn) {
    const TemporaryFolder folder;
    const Path file = folder.path / "played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        const AppScope app;
        Audio::OpenDevice();
        Audio::Play("MusicMenu");
        for (int frame = 0; frame < 60; ++frame) {
            Audio::Tick(1.0f / 60);
        }
        std::this_thread::sleep_for(400ms);
        Audio::SetSuspended(true);
        std::this_thread::sleep_for(200ms);
        Audio::SetSuspended(false);
        std::this_thread::sleep_for(400ms);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");

    // The pause is the longest silence after the tune has begun.
    const std::vector<float> played = ReadOutput(file);
    const auto begun = std::ranges::find_if(played, [](float sample) { return sample != 0; }) - played.begin();
    size_t pause = 0;
    size_t longest = 0;
    for (size_t index = begun, run = 0; index < played.size(); ++index) {
        run = played[index] == 0 ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            pause = index + 1 - run;
        }
    }
    constexpr size_t Edge = 16;
    constexpr size_t Span = 2000;
    ASSERT_GT(longest, 2000u);
    ASSERT_GT(pause, begun + Span + Edge);
    ASSERT_GT(played.size(), pause + longest + Span + Edge);
    const size_t resume = pause + longest;
    // Without a fade the tune stops and starts at its full loudness, which clicks.
    const float before = MeanLoudness(played, pause - Span, pause - Span / 4);
    const float after = MeanLoudness(played, resume + Span / 4, resume + Span);
    EXPECT_LT(MeanLoudness(played, pause - Edge, pause), before / 10);
    EXPECT_LT(MeanLoudness(played, resume, resume + Edge), after / 10);
}

}  // namespace
}  // namespace VeskGame

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

}  // namespace
}  // namespace VeskGame

/*
 * Drives the audio system through its static functions and checks what a player would hear. Most
 * tests advance simulated frames and compare the names that the listener collects, while the
 * device tests use SDL's own drivers. With the disk driver the mix lands in a file of interleaved
 * 16-bit stereo samples, which the helpers turn into floats for measuring. The driver variables
 * must be set before the device is opened, and the file is read only once the app's scope has
 * ended.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/system/Audio.h"
#include "support/Loudness.h"
#include "support/PlayedSound.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

/// Both channels of what a sound device played into a file, from -1 to 1, and the samples at full scale.
std::pair<std::vector<float>, int> ReadStereoOutput(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    int clipped = 0;
    // The read itself is the loop condition, so an odd byte at the end or a file that can't be
    // opened adds no sample.
    for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        // Dividing by 32768 maps -32768 to exactly -1, and 32767 to just under 1.
        samples.push_back(static_cast<float>(sample) / 32768);
        // The comparison adds 0 or 1. Both -32768 and -32767 count, so the two ends of the range
        // are treated alike.
        clipped += sample <= -32767 || sample >= 32767;
    }
    return {samples, clipped};
}

/// The left channel of the same.
std::vector<float> ReadOutput(const Path& file) {
    const std::vector<float> both = ReadStereoOutput(file).first;
    std::vector<float> left;
    // Left and right samples alternate, so the even indices are the left channel.
    for (size_t index = 0; index < both.size(); index += 2) {
        left.push_back(both[index]);
    }
    return left;
}

// Averages magnitudes over the half-open range, so 0.5 and -0.5 give 0.5 rather than cancelling
// out. The range must not be empty, which would divide zero by zero, and must lie within the
// samples, since the indexing is unchecked.
float MeanLoudness(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t index = from; index < to; ++index) {
        sum += std::abs(samples[index]);
    }
    return static_cast<float>(sum / static_cast<double>(to - from));
}

// The listener writes into `heard`, so `heard` is declared before `app`: members are destroyed in
// reverse order, and the list outlives the app that may still report to it.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Audio::AddListener([this](const std::string& name) { heard.push_back(name); });
    }

    // Passes simulated time only: 60 frames make one second, and the 6 frames used below make a
    // tenth of one.
    static void Wait(int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            Audio::Tick(1.0f / 60);
        }
    }

    std::vector<std::string> heard;
    AppScope app;
};

// No frame passes between the first five calls, so the repeated Thuds are dropped and the unknown
// name reports nothing. A tenth of a second later Thud is heard again, which gives the third
// entry.
TEST_F(AudioTest, OneGroupIsNotStackedInOneInstant) {
    for (const char* name : {"Thud", "Thud", "Tap", "NoSuchSound", "Thud"}) {
        Audio::Play(name);
    }
    Wait(6);
    Audio::Play("Thud");
    EXPECT_THAT(heard, ElementsAre("Thud", "Tap", "Thud"));
}

TEST_F(AudioTest, EachSwitchSilencesEffectsAndMusicUntilItIsSetBack) {
    // Every entry takes true for silence and false for sound, so the volume switch turns true into
    // 0.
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
        // The pointer difference is the index of the switch, from 0 to 5, and names the one that
        // failed.
        SCOPED_TRACE(&silence - switches);
        // The first false shows that sound works before the switch is used, and the last one
        // leaves it on for the next switch.
        for (const bool isOff : {false, true, false}) {
            silence(isOff);
            Wait();
            // Cleared after the wait, so that only the Win below can fill the list.
            heard.clear();
            Audio::Play("Win");
            EXPECT_EQ(heard.empty(), isOff);
            EXPECT_EQ(Audio::AudibleMusic(), isOff ? "" : "MusicMenu");
        }
    }
}

// Asking for the tune that already plays reports nothing new, hence one MusicMenu in the list. Two
// frames after the change the old tune is still the audible one, and the new one is reported
// within the next second.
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
    // Muted before the first tick, so no later frame may report the tune either.
    Audio::FindGroup("MusicMenu")->isMuted = true;
    Wait();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AudioTest, PlayingLeavesTheRandomNumbersOfTheGameAlone) {
    // A copy of the shared generator. Both then draw their next number, and these agree if Play
    // took none from the shared one.
    Random untouched = Random::Shared();
    Audio::Play("Thud");
    EXPECT_EQ(Random::Shared().Below(1'000'000), untouched.Below(1'000'000));
}

// The first driver doesn't exist and accounts for the single warning, while SDL's dummy driver
// opens and adds none. Each group must be heard once in both rounds, so ten groups would make
// twenty names.
TEST_F(AudioTest, EverySoundPlaysOnADeviceAndAMissingDeviceIsOnlyAWarning) {
    std::vector<LogType> logged;
    Log::AddListener([&](const LogEntry& entry) { logged.push_back(entry.type); });
    for (const char* driver : {"none-such", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        for (const std::string& name : Audio::GroupNames()) {
            Audio::Play(name);
            // The second between two sounds keeps one from being dropped for following another too
            // closely.
            Wait();
        }
    }
    EXPECT_EQ(heard.size(), 2 * Audio::GroupNames().size());
    EXPECT_THAT(logged, ElementsAre(LogType::Warning));
}

/// The sound devices that are open in that state.
std::set<SDL_AudioDeviceID> DevicesThat(SDL_AudioStatus status) {
    std::set<SDL_AudioDeviceID> devices;
    // SDL reports SDL_AUDIO_STOPPED for a number without an open device, so a search for playing
    // or paused ones passes over the unused numbers.
    for (SDL_AudioDeviceID device = 1; device <= 16; ++device) {
        if (SDL_GetAudioDeviceStatus(device) == status) {
            devices.insert(device);
        }
    }
    return devices;
}

TEST(AudioDevice, MinimisingFadesTheTuneOutAndRestoringFadesItBackIn) {
    const TemporaryFolder folder;
    const Path file = folder.path / "played.raw";
    // SDL's disk driver writes the mixed samples to the file named by SDL_DISKAUDIOFILE instead of
    // playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        const AppScope app;
        Audio::OpenDevice();
        Audio::Play("MusicMenu");
        // These ticks pass in an instant and carry the tune through its first second, whereas the
        // sleeps below give the device real time to write samples.
        for (int frame = 0; frame < 60; ++frame) {
            Audio::Tick(1.0f / 60);
        }
        std::this_thread::sleep_for(400ms);
        const std::set<SDL_AudioDeviceID> playing = DevicesThat(SDL_AUDIO_PLAYING);
        // Without this, two empty sets would compare equal below and prove nothing.
        ASSERT_EQ(playing.size(), 1u);
        Audio::SetSuspended(true);
        // A paused device mixes nothing at all, where pausing only the sounds would leave it mixing silence.
        EXPECT_EQ(DevicesThat(SDL_AUDIO_PAUSED), playing);
        std::this_thread::sleep_for(200ms);
        Audio::SetSuspended(false);
        EXPECT_EQ(DevicesThat(SDL_AUDIO_PLAYING), playing);
        std::this_thread::sleep_for(400ms);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");

    // The pause is the longest silence after the tune has begun.
    const std::vector<float> played = ReadOutput(file);
    // If every sample is zero this equals the size, the search below finds nothing, and the check
    // on `longest` fails.
    const auto begun = std::ranges::find_if(played, [](float sample) { return sample != 0; }) - played.begin();
    size_t pause = 0;
    size_t longest = 0;
    for (size_t index = begun, run = 0; index < played.size(); ++index) {
        run = played[index] == 0 ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            // `run` includes the current sample, so zeros at 5, 6 and 7 give a start of 7 + 1 - 3
            // = 5.
            pause = index + 1 - run;
        }
    }
    constexpr size_t Edge = 16;
    constexpr size_t Span = 2000;
    ASSERT_GT(longest, 2000u);
    // These checks come before the arithmetic below: the indices are unsigned, so `pause - Span`
    // would wrap round, and `resume + Span` could pass the end.
    ASSERT_GT(pause, begun + Span + Edge);
    ASSERT_GT(played.size(), pause + longest + Span + Edge);
    const size_t resume = pause + longest;
    // Without a fade the tune stops and starts at its full loudness, which clicks.
    const float before = MeanLoudness(played, pause - Span, pause - Span / 4);
    const float after = MeanLoudness(played, resume + Span / 4, resume + Span);
    EXPECT_LT(MeanLoudness(played, pause - Edge, pause), before / 10);
    EXPECT_LT(MeanLoudness(played, resume, resume + Edge), after / 10);
}

/// Whatever may start together, all at once, twice a second over a level's tune.
std::vector<Cue> Pileups(double seconds) {
    std::vector<Cue> cues{{0, "MusicLevel"}};
    // Half a second is exact in binary, so the moments don't drift. For 40 seconds they run from 1
    // to 39.5, which makes 78 moments of nine sounds each.
    for (double moment = 1; moment < seconds; moment += 0.5) {
        for (const char* group : {"Drop", "Thud", "Crack", "Splash", "Spark", "Catch", "Sceam", "Hurt", "Win"}) {
            cues.push_back({moment, group});
        }
    }
    return cues;
}

TEST(AudioDevice, TheMixIsLoudEnoughForASmallLoudspeakerAndNeverClips) {
    constexpr double Seconds = 40;
    // Marks a scene without a loudness target. It is tested with isnan, since NaN equals nothing,
    // itself included.
    constexpr double Any = std::numeric_limits<double>::quiet_NaN();
    struct Scene {
        const char* name;
        std::vector<Cue> cues;
        double seconds;
        double loudness;
    };
    const Scene scenes[] = {{"the menu", PlayedSound::Menu(), Seconds, -22},
                            {"levels won at a thinking pace", PlayedSound::ThinkingPlay(Seconds), Seconds, -20},
                            {"levels won at a brisk pace", PlayedSound::BriskPlay(80), 80, -20},
                            {"pile-ups of sounds", Pileups(Seconds), Seconds, Any}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const PlayedSound played = PlayedSound::OnDisk(scene.cues, scene.seconds);
        // The first second holds the fade-in of the tune.
        const auto rate = PlayedSound::Rate;
        // The samples are interleaved, so twice the rate skips one second of stereo and not two.
        const Loudness loudness = Loudness::Measure(std::span(played.samples).subspan(2 * rate), 2, rate);
        if (!std::isnan(scene.loudness)) {
            // A target of -22 accepts anything from -24 to -20.
            EXPECT_NEAR(loudness.integrated, scene.loudness, 2);
        }
        EXPECT_LE(loudness.truePeak, -1);
        EXPECT_EQ(played.clipped, 0);
    }
}

}  // namespace
}  // namespace VeskGame

#include "support/PlayedSound.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "runtime/base/AppLocal.h"
#include "runtime/system/Audio.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using namespace std::chrono_literals;

constexpr double BriskSeconds = 1.5;
constexpr double ThinkingSeconds = 10;
constexpr int DropsInALevel = 3;
/// From picking a shape up to letting it go, and to its landing.
constexpr double ReleaseSeconds = 0.6;
constexpr double LandingSeconds = 1.3;
/// From the win of a level to the first shape of the next: the stars come in, and the player reads and taps on.
constexpr double BetweenLevelsSeconds = 6;
/// A face that has been still for this long speaks.
constexpr double RestingSeconds = 4.5;
constexpr std::array VoicesAtRest{"Glance", "Yawn", "Giggle"};

/// The sounds of one drop, from the moment the shape is picked up: its face gasps as it falls. The first shape of a
/// level lands on its stone, which knocks too.
void AddDrop(std::vector<Cue>& cues, double pick, bool isOnStone) {
    const double release = pick + ReleaseSeconds;
    cues.insert(cues.end(), {{pick, "Pick"}, {release, "Drop"}, {release, "Gasp"}, {pick + LandingSeconds, "Thud"}});
    if (isOnStone) {
        cues.push_back({pick + LandingSeconds, "Spark"});
    }
}

/// A level won with a drop at each pace, from its first pick; gives the moment at which the next level begins.
double AddLevel(std::vector<Cue>& cues, double first, double pace) {
    double pick = first;
    for (int drop = 0; drop < DropsInALevel; ++drop, pick += pace) {
        AddDrop(cues, pick, drop == 0);
        if (const double voice = pick + LandingSeconds + RestingSeconds; voice < pick + pace) {
            cues.push_back({voice, VoicesAtRest[drop % VoicesAtRest.size()]});
        }
    }
    // The pass check counts down the seconds from the last release until all is at rest, and then the stars come in.
    const double release = pick - pace + ReleaseSeconds;
    for (int tick = 0; tick < 3; ++tick) {
        cues.push_back({release + tick, "Tick"});
    }
    const double win = release + 2.4;
    cues.insert(cues.end(), {{win, "Win"}, {win + 0.2, "Star1"}, {win + 0.45, "Star2"}, {win + 0.7, "Star3"}});
    return win + BetweenLevelsSeconds;
}

/// Levels won one after another over a level's tune.
std::vector<Cue> Levels(double seconds, double pace) {
    std::vector<Cue> cues{{0, "MusicLevel"}};
    for (double level = 1; level < seconds;) {
        level = AddLevel(cues, level, pace);
    }
    std::erase_if(cues, [seconds](const Cue& cue) { return cue.seconds >= seconds; });
    return cues;
}

PlayedSound ReadOutput(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    PlayedSound played;
    for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        played.samples.push_back(static_cast<float>(sample) / 32768);
        played.clipped += sample <= -32767 || sample >= 32767;
    }
    return played;
}

/// Sets the variables of the environment that steer the device for as long as it lives.
class DiskDevice {
public:
    explicit DiskDevice(const Path& file) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    DiskDevice(const DiskDevice&) = delete;
    DiskDevice& operator=(const DiskDevice&) = delete;

    ~DiskDevice() {
        for (const char* name : {"SDL_DISKAUDIODELAY", "SDL_DISKAUDIOFILE", "SDL_AUDIODRIVER"}) {
            unsetenv(name);
        }
    }
};

}  // namespace

PlayedSound PlayedSound::OnDisk(std::vector<Cue> cues, double seconds) {
    std::ranges::stable_sort(cues, {}, &Cue::seconds);
    const TemporaryFolder folder;
    const Path file = folder.path / "played.raw";
    {
        const DiskDevice device(file);
        const AppScope app;
        Audio::OpenDevice();
        double ticked = 0;
        const auto waitUntil = [&](double moment) {
            for (;;) {
                const double bytesPerSecond = Rate * Channels * sizeof(std::int16_t);
                const double played = std::filesystem::exists(file)
                                          ? static_cast<double>(std::filesystem::file_size(file)) / bytesPerSecond
                                          : 0;
                Audio::Tick(static_cast<float>(played - ticked));
                ticked = played;
                if (played >= moment) {
                    return;
                }
                std::this_thread::sleep_for(1ms);
            }
        };
        for (const Cue& cue : cues) {
            waitUntil(cue.seconds);
            Audio::Play(cue.group);
        }
        waitUntil(seconds);
    }
    return ReadOutput(file);
}

std::vector<Cue> PlayedSound::Menu() {
    return {{0, "MusicMenu"}};
}

std::vector<Cue> PlayedSound::ThinkingPlay(double seconds) {
    return Levels(seconds, ThinkingSeconds);
}

std::vector<Cue> PlayedSound::BriskPlay(double seconds) {
    return Levels(seconds, BriskSeconds);
}

}  // namespace VeskGame

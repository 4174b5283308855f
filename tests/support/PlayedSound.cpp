#include "support/PlayedSound.h"

#include <algorithm>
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

constexpr double DropSeconds = 1.5;
constexpr int DropsInALevel = 5;

/// The sounds of one drop, from the moment the shape is picked up.
void AddDrop(std::vector<Cue>& cues, double pick) {
    cues.insert(cues.end(), {{pick, "Pick"}, {pick + 0.6, "Drop"}, {pick + 1.3, "Thud"}, {pick + 1.5, "Gasp"}});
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
    std::vector<Cue> cues{{0, "MusicLevel"}};
    for (double pick = 2; pick < seconds; pick += 10) {
        AddDrop(cues, pick);
    }
    return cues;
}

std::vector<Cue> PlayedSound::BriskPlay(double seconds) {
    std::vector<Cue> cues{{0, "MusicLevel"}};
    for (double level = 1; level < seconds;) {
        for (int drop = 0; drop < DropsInALevel; ++drop, level += DropSeconds) {
            AddDrop(cues, level);
        }
        // The pass check counts down the seconds once the last shape has landed, and then the stars come in.
        for (int tick = 0; tick < 5; ++tick, level += 1) {
            cues.push_back({level + 1, "Tick"});
        }
        cues.insert(cues.end(),
                    {{level + 1, "Win"}, {level + 1.5, "Star1"}, {level + 1.9, "Star2"}, {level + 2.3, "Star3"}});
        level += 4;
    }
    std::erase_if(cues, [seconds](const Cue& cue) { return cue.seconds >= seconds; });
    return cues;
}

}  // namespace VeskGame

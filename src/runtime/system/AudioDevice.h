#pragma once

#include <map>
#include <memory>
#include <optional>

#include <SDL_mixer.h>

#include "runtime/base/Files.h"
#include "runtime/system/GainRamp.h"
#include "runtime/system/MixBus.h"

namespace VeskGame {

/// The system's sound, kept from the first try to open a device until the game ends. Letting it go waits for its
/// search for devices to end, which would hold up a start on a machine without sound by a tenth of a second.
class AudioSystem {
public:
    /// Throws when the system has no sound at all.
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();
};

/// The system's sound output: some channels for effects and one stream for music. Volumes run from 0 to 1.
/// It needs the `AudioSystem` for as long as it lives.
class AudioDevice {
public:
    /// Throws when the system has no sound output.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Gives the channel on which the effect plays; none when all are busy or the file cannot be read.
    std::optional<int> PlayEffect(const Path& file, float volume);
    /// How much sound the effect makes at full volume: the square of its samples, summed over its time and averaged
    /// over the channels, in seconds at full scale. Zero when the file cannot be read.
    double SoundOf(const Path& file);
    void SetChannelVolume(int channel, float volume);

    /// Starts the loop at volume 0, in place of the one before.
    void PlayMusic(const Path& file);
    void SetMusicVolume(float volume);

    /// Fades out before it pauses, and in as it resumes. Pausing waits for the fade, a few hundredths of a second, and
    /// then stops the device, so that nothing is mixed until it resumes.
    void SetPaused(bool isPaused);

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const;
        void operator()(Mix_Music* stream) const;
    };

    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> samples;
        double sound = 0;
    };

    const Effect& LoadEffect(const Path& file);
    static void PostMix(void* device, Uint8* stream, int bytes);

    /// Only the sound thread touches these, once the device is open. The ramp comes first, so that what the bus
    /// holds back for its look-ahead fades out and in with the rest.
    GainRamp ramp;
    MixBus bus;
    /// Zero when the mixer's device could not be told apart.
    SDL_AudioDeviceID output = 0;

    std::map<Path, Effect> effects;
    std::unique_ptr<Mix_Music, Free> music;
};

}  // namespace VeskGame

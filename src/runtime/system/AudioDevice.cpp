/*
 * Sounds effects and a streamed tune through SDL_mixer, which is loaded as a shared library on
 * first use. The AudioDevice constructor opens the mixer and hooks PostMix into it; from then on
 * the sound thread passes each mixed buffer through ramp and bus, while the caller's thread starts
 * sounds and sets volumes. Effects are decoded once and kept, together with a measure of their
 * sound. AudioSystem holds SDL's audio subsystem open around the device.
 */
#include "runtime/system/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "runtime/base/Log.h"
#include "runtime/base/SharedLibrary.h"

namespace VeskGame {
namespace {

// Mixing at the rate of the baked files leaves the seam of a loop untouched.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int NoFormatChanges = 0;
constexpr int ChannelCount = 24;
constexpr int AllChannels = -1;
constexpr int Forever = -1;
constexpr int NoTimeLimit = -1;
constexpr int CloseFile = 1;
/// Time enough for the sound thread to mix the fade-out: a buffer or two, and the ramp.
constexpr Uint32 LongestFadeMilliseconds = 150;

int MixerVolume(float volume) {
    // Clamped first, because the mixer takes a negative volume as a question and not as a setting;
    // 0.5 becomes 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The mixer, opened with the first sound device.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    LATE_BOUND(library, Mix_OpenAudioDevice);
    LATE_BOUND(library, Mix_AllocateChannels);
    LATE_BOUND(library, Mix_CloseAudio);
    LATE_BOUND(library, Mix_Quit);
    LATE_BOUND(library, Mix_LoadWAV_RW);
    LATE_BOUND(library, Mix_FreeChunk);
    LATE_BOUND(library, Mix_GroupAvailable);
    LATE_BOUND(library, Mix_PlayChannelTimed);
    LATE_BOUND(library, Mix_Volume);
    LATE_BOUND(library, Mix_Pause);
    LATE_BOUND(library, Mix_Resume);
    LATE_BOUND(library, Mix_LoadMUS);
    LATE_BOUND(library, Mix_FreeMusic);
    LATE_BOUND(library, Mix_PlayMusic);
    LATE_BOUND(library, Mix_VolumeMusic);
    LATE_BOUND(library, Mix_PauseMusic);
    LATE_BOUND(library, Mix_ResumeMusic);
    LATE_BOUND(library, Mix_SetPostMix);
};

MixerLibrary& Mixer() {
    static MixerLibrary mixer;
    return mixer;
}

/// The system numbers its open devices from 1 and keeps at most this many open.
constexpr SDL_AudioDeviceID MostDevices = 16;

std::set<SDL_AudioDeviceID> OpenDevices() {
    std::set<SDL_AudioDeviceID> open;
    for (SDL_AudioDeviceID device = 1; device <= MostDevices; ++device) {
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) {
            open.insert(device);
        }
    }
    return open;
}

}  // namespace

AudioSystem::AudioSystem() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

AudioSystem::~AudioSystem() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::AudioDevice() : ramp(SampleRate, Stereo), bus(SampleRate, Stereo) {
    const MixerLibrary& mixer = Mixer();
    if (!mixer.library.IsComplete()) {
        throw std::runtime_error(mixer.library.Fault());
    }
    const std::set<SDL_AudioDeviceID> before = OpenDevices();
    if (mixer.Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, NoFormatChanges) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The mixer does not tell which device it opened, and only the device itself stops mixing while it is paused.
    std::vector<SDL_AudioDeviceID> opened;
    // If device 1 was open before, and 1 and 2 are now, the difference is 2. Both sets are sorted,
    // as set_difference requires.
    std::ranges::set_difference(OpenDevices(), before, std::back_inserter(opened));
    if (opened.size() == 1) {
        output = opened.front();
    } else {
        Log::Warning("Cannot tell which sound device was opened, so only its sounds pause while the game is paused");
    }
    mixer.Mix_AllocateChannels(ChannelCount);
    // Hooked last, as the sound thread may call PostMix at once, and it uses this object's ramp
    // and bus until the destructor unhooks it.
    mixer.Mix_SetPostMix(&AudioDevice::PostMix, this);
}

AudioDevice::~AudioDevice() {
    // The hook goes first, so that the sound thread no longer reaches this object. The tune and
    // effects are freed by hand, as the members would otherwise be destroyed after the mixer had
    // closed.
    Mixer().Mix_SetPostMix(nullptr, nullptr);
    music.reset();
    effects.clear();
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
}

std::optional<int> AudioDevice::PlayEffect(const Path& file, float volume) {
    Mix_Chunk* effect = LoadEffect(file).samples.get();
    // Gives -1 when all 24 channels are busy; the new effect is then dropped, and none that sounds
    // is cut off.
    const int channel = Mixer().Mix_GroupAvailable(AllChannels);
    if (!effect || channel < 0) {
        return std::nullopt;
    }
    // Set before the start, or the first buffer could carry the volume of the channel's previous
    // effect.
    SetChannelVolume(channel, volume);
    Mixer().Mix_PlayChannelTimed(channel, effect, 0, NoTimeLimit);
    return channel;
}

double AudioDevice::SoundOf(const Path& file) {
    return LoadEffect(file).sound;
}

void AudioDevice::SetChannelVolume(int channel, float volume) {
    Mixer().Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::PlayMusic(const Path& file) {
    SetMusicVolume(0);
    // The tune is streamed, so the member has to hold it while it plays. After a failed load it is
    // null and the old tune is gone.
    music.reset(Mixer().Mix_LoadMUS(file.c_str()));
    if (!music || Mixer().Mix_PlayMusic(music.get(), Forever) != 0) {
        Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
    }
}

void AudioDevice::SetMusicVolume(float volume) {
    Mixer().Mix_VolumeMusic(MixerVolume(volume));
}

void AudioDevice::SetPaused(bool isPaused) {
    if (isPaused) {
        ramp.FadeOut();
        // Blocks the caller until the fade-out is mixed, so that the pause does not cut the sound
        // with a click; the limit ends the wait if the sound thread stalls. Unsigned subtraction
        // survives the wrap of the tick counter.
        for (const Uint32 start = SDL_GetTicks();
             !ramp.IsSilent() && SDL_GetTicks() - start < LongestFadeMilliseconds;) {
            SDL_Delay(1);
        }
        if (output != 0) {
            SDL_PauseAudioDevice(output, 1);
        } else {
            // The device mixes on, in silence, but the tune and the effects wait where they were.
            Mixer().Mix_Pause(AllChannels);
            Mixer().Mix_PauseMusic();
        }
    } else {
        // Comes before the device resumes, so that its first buffer already fades in.
        ramp.FadeIn();
        if (output != 0) {
            SDL_PauseAudioDevice(output, 0);
        } else {
            Mixer().Mix_Resume(AllChannels);
            Mixer().Mix_ResumeMusic();
        }
    }
}

void AudioDevice::PostMix(void* device, Uint8* stream, int bytes) {
    // The device was opened for signed 16-bit samples, with no changes allowed.
    const std::span samples(reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    auto& self = *static_cast<AudioDevice*>(device);
    self.ramp.Apply(samples);
    self.bus.Apply(samples);
}

const AudioDevice::Effect& AudioDevice::LoadEffect(const Path& file) {
    // The entry exists before the load, so a file that fails is tried and logged once, and from
    // then on has no samples and a sound of 0.
    const auto [entry, isNew] = effects.try_emplace(file);
    Effect& effect = entry->second;
    if (!isNew) {
        return effect;
    }
    effect.samples.reset(Mixer().Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), CloseFile));
    if (!effect.samples) {
        Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
        return effect;
    }
    // The mixer holds the effect in the format that the device was opened with.
    const std::span samples(reinterpret_cast<const std::int16_t*>(effect.samples->abuf),
                            effect.samples->alen / sizeof(std::int16_t));
    for (const std::int16_t sample : samples) {
        effect.sound += std::pow(sample / 32768.0, 2);
    }
    // Dividing by the samples of one second, not by the count, gives the mean square times the
    // length: half a second at a steady amplitude of 0.5 gives 0.25 * 0.5 = 0.125.
    effect.sound /= SampleRate * Stereo;
    return effect;
}

void AudioDevice::Free::operator()(Mix_Chunk* effect) const {
    Mixer().Mix_FreeChunk(effect);
}

void AudioDevice::Free::operator()(Mix_Music* stream) const {
    Mixer().Mix_FreeMusic(stream);
}

}  // namespace VeskGame

#include "runtime/system/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "runtime/base/Log.h"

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

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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

AudioDevice::AudioDevice() {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, NoFormatChanges) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    Mix_AllocateChannels(ChannelCount);
}

AudioDevice::~AudioDevice() {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<int> AudioDevice::PlayEffect(const Path& file, float volume) {
    Mix_Chunk* effect = LoadEffect(file);
    const int channel = Mix_GroupAvailable(AllChannels);
    if (!effect || channel < 0) {
        return std::nullopt;
    }
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, effect, 0);
    return channel;
}

void AudioDevice::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::PlayMusic(const Path& file) {
    SetMusicVolume(0);
    music.reset(Mix_LoadMUS(file.c_str()));
    if (!music || Mix_PlayMusic(music.get(), Forever) != 0) {
        Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
    }
}

void AudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void AudioDevice::SetPaused(bool isPaused) {
    if (isPaused) {
        Mix_Pause(AllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(AllChannels);
        Mix_ResumeMusic();
    }
}

Mix_Chunk* AudioDevice::LoadEffect(const Path& file) {
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) {
            Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
        }
    }
    return entry->second.get();
}

}  // namespace VeskGame

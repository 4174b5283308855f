/*
 * Plays effects and one tune at a time, with Mixer deciding what is audible and how loud, whether
 * or not a device is open. Play hands an effect to the device at once but merely notes a tune;
 * Tick then advances the clock, fades the music and passes the current volumes on, so mutes and
 * volume changes take hold there. Pauses go to the device directly. The public functions share the
 * application's one Mixer.
 */
#include "runtime/system/Audio.h"

#include <algorithm>
#include <map>
#include <optional>

#include "runtime/base/AppLocal.h"
#include "runtime/base/DataNode.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/system/AudioDevice.h"
#include "runtime/system/EffectLeveller.h"

namespace VeskGame::Audio {
namespace {

// Ten shapes that land together make one thud, and not one that is ten times as loud.
constexpr double RetriggerSeconds = 0.05;
constexpr float MusicFadeSeconds = 0.4f;

std::vector<SoundGroup> LoadGroups() {
    const Path folder = Files::AssetFolder() / "sounds";
    const DataNode index = DataNode::Load(folder / "index.yaml");
    std::vector<SoundGroup> groups;
    for (const DataNode& entry : index.AsMap()) {
        SoundGroup group{.name = entry.key, .volume = entry["volume"].AsFloat(), .isLooping = entry["loop"].AsBool()};
        for (const DataNode& file : entry["files"].AsList()) {
            group.sources.push_back({folder / file.AsText()});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

/// One playing of a source.
struct Voice {
    const SoundGroup* group = nullptr;
    const AudioSource* source = nullptr;
    float volume = 0;
};

/// Decides what sounds and how loud, and passes that on to the device when there is one.
class Mixer {
public:
    void PlayEffect(const SoundGroup& group, float volume) {
        // A first play finds a fresh entry: no last source, and a block that ended at 0.
        LastPlay& last = history[&group];
        Voice voice{&group, &PickSource(group, last.source), volume};
        if (now < last.blocksUntil || IsPaused() || Loudness(voice) <= 0) {
            return;
        }
        // Written for a play that goes through, so refused ones do not lengthen the block: after a
        // play at 1.00, one at 1.03 is dropped and one at 1.06 sounds.
        last = {voice.source, now + RetriggerSeconds};
        if (device) {
            const float full = Loudness(voice);
            // Energy grows with the square of the volume, so half the volume offers the leveller a
            // quarter of the sound. Its answer goes into the voice, so that Tick keeps applying it
            // while the effect plays.
            voice.volume *= leveller.Admit(now, device->SoundOf(voice.source->file) * full * full);
            if (const auto channel = device->PlayEffect(voice.source->file, Loudness(voice))) {
                // A finished effect's entry stays until its channel is given to another.
                channels[*channel] = voice;
            }
        }
        heard(group.name);
    }

    /// Nothing starts before the end of the frame, so a mute later in the same frame still comes in time.
    void RequestMusic(const SoundGroup& group, float volume) { nextMusic = {&group, &group.sources.front(), volume}; }

    void Tick(float seconds) {
        now += seconds;
        FadeMusic(seconds / MusicFadeSeconds);
        if (device) {
            device->SetMusicVolume(musicLoudness);
            for (const auto& [channel, voice] : channels) {
                device->SetChannelVolume(channel, Loudness(voice));
            }
        }
    }

    void ApplyPause() {
        if (device) {
            device->SetPaused(IsPaused());
        }
    }

    std::string AudibleMusic() const { return musicLoudness > 0 && !IsPaused() ? music.group->name : ""; }

    // The list has to keep its size after loading, because voices, the history and callers of
    // FindGroup hold pointers into it.
    std::vector<SoundGroup> groups = LoadGroups();
    std::optional<AudioSystem> system;
    // Declared after the system, so it is destroyed first and closes before the audio subsystem
    // quits.
    std::optional<AudioDevice> device;
    Event<const std::string&> heard;
    float listenerVolume = 1;
    bool isAllMuted = false;
    bool isListenerPaused = false;
    bool isSuspended = false;

private:
    struct LastPlay {
        const AudioSource* source = nullptr;
        double blocksUntil = 0;
    };

    bool IsPaused() const { return isListenerPaused || isSuspended; }

    /// A pause holds the volumes as they are, so that the sound fades back to them.
    float Loudness(const Voice& voice) const {
        if (!voice.group || voice.group->isMuted || voice.source->isMuted || isAllMuted) {
            return 0;
        }
        return voice.volume * voice.group->volume * listenerVolume;
    }

    /// Any variation but the one that was heard last.
    static const AudioSource& PickSource(const SoundGroup& group, const AudioSource* last) {
        Random& random = Random::Cosmetic();
        const auto count = static_cast<int>(group.sources.size());
        // With three sources and the last at index 1, this gives 1 + 1 + (0 or 1), so 2 or 3, and
        // the remainder picks index 2 or 0.
        const auto index = last ? last - group.sources.data() + 1 + random.Below(count - 1) : random.Below(count);
        return group.sources[index % count];
    }

    void FadeMusic(float step) {
        if (IsPaused()) {
            return;
        }
        // Taking a request for the same group just renews its volume; a different one has to wait
        // until the present tune has faded to silence.
        if (music.group == nextMusic.group || musicLoudness <= 0) {
            TakeNextMusic();
        }
        const bool wasSilent = musicLoudness <= 0;
        const float target = music.group == nextMusic.group ? Loudness(music) : 0;
        // The step is scaled by the group's volume: at 0.5, a frame of 0.1 seconds has a step of
        // 0.25 and moves the loudness by 0.125, so four frames lead from silence to full.
        const float reach = music.group ? step * music.group->volume : 0;
        musicLoudness = std::clamp(target, musicLoudness - reach, musicLoudness + reach);
        // A tune that comes back after a mute counts as newly heard too.
        if (wasSilent && musicLoudness > 0) {
            heard(music.group->name);
        }
    }

    void TakeNextMusic() {
        if (device && music.group != nextMusic.group) {
            device->PlayMusic(nextMusic.source->file);
        }
        music = nextMusic;
    }

    double now = 0;
    std::map<const SoundGroup*, LastPlay> history;
    EffectLeveller leveller;
    std::map<int, Voice> channels;
    Voice music;
    Voice nextMusic;
    float musicLoudness = 0;
};

Mixer& TheMixer() {
    return AppLocal<Mixer>();
}

}  // namespace

void OpenDevice() {
    Mixer& mixer = TheMixer();
    try {
        // When a device fails to open, the system stays, so a later call retries just the device.
        if (!mixer.system) {
            mixer.system.emplace();
        }
        mixer.device.emplace();
    } catch (const std::runtime_error& error) {
        Log::Warning("No sound device, so the game runs silently: {}", error.what());
    }
}

void Tick(float seconds) {
    TheMixer().Tick(seconds);
}

std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const SoundGroup& group : TheMixer().groups) {
        names.push_back(group.name);
    }
    return names;
}

SoundGroup* FindGroup(std::string_view name) {
    auto& groups = TheMixer().groups;
    const auto found = std::ranges::find(groups, name, &SoundGroup::name);
    return found == groups.end() ? nullptr : &*found;
}

void Play(std::string_view name, float volume) {
    const SoundGroup* group = FindGroup(name);
    if (!group) {
        return;
    }
    if (group->isLooping) {
        TheMixer().RequestMusic(*group, volume);
    } else {
        TheMixer().PlayEffect(*group, volume);
    }
}

void SetAllMuted(bool isMuted) {
    TheMixer().isAllMuted = isMuted;
}

void SetListenerPaused(bool isPaused) {
    TheMixer().isListenerPaused = isPaused;
    TheMixer().ApplyPause();
}

void SetListenerVolume(float volume) {
    TheMixer().listenerVolume = volume;
}

void SetSuspended(bool isSuspended) {
    TheMixer().isSuspended = isSuspended;
    TheMixer().ApplyPause();
}

void AddListener(Callback<const std::string&> listener) {
    TheMixer().heard.Add(std::move(listener));
}

std::string AudibleMusic() {
    return TheMixer().AudibleMusic();
}

}  // namespace VeskGame::Audio

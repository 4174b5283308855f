#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Callback.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// One variation of a sound.
struct AudioSource {
    Path file;
    bool isMuted = false;
};

/// A sound by name. Its mute switches last until the application ends, and reach what is already sounding too.
struct SoundGroup {
    std::string name;
    std::vector<AudioSource> sources;
    float volume = 1;
    /// A looping group is a tune: it is streamed, and only one plays at a time.
    bool isLooping = false;
    bool isMuted = false;
};

/// The audio manager of the running application, with the groups that were baked from content/sounds.
namespace Audio {

/// Until this is called, and when the system has no sound device, everything works but nothing sounds.
void OpenDevice();
/// Runs at the end of every frame, with the unscaled time of the frame.
void Tick(float seconds);

std::vector<std::string> GroupNames();
/// Null for an unknown name.
SoundGroup* FindGroup(std::string_view name);

/// Plays a variation of an effect, unless the same group has only just been played. An effect that starts in a busy
/// stretch of play is lowered, so that effects piled upon effects grow little louder together. A tune fades in after
/// the one before it has faded out, and goes on undisturbed when it is already playing. An unknown name plays nothing.
void Play(std::string_view name, float volume = 1);

/// Silences everything, and leaves the switches of the groups as they are.
void SetAllMuted(bool isMuted);
void SetListenerPaused(bool isPaused);
void SetListenerVolume(float volume);
/// Holds all sound while the application is minimised, whatever the listener's own switch says.
void SetSuspended(bool isSuspended);

/// The listener gets the name of each group that becomes audible, with or without a device.
void AddListener(Callback<const std::string&> listener);
/// The tune that can be heard now; empty when there is none.
std::string AudibleMusic();

}  // namespace Audio
}  // namespace VeskGame

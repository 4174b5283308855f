#pragma once

#include <string_view>
#include <vector>

#include "core/app/ToolSingletonMono.h"
#include "runtime/system/SoundName.h"

namespace VeskGame {

/// The game's front to the audio manager, which switches the effects and the music separately.
class ToolAudio : public ToolSingletonMono<ToolAudio> {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnBegin() override;

    void MuteSound(bool isMuted) const;
    void MuteMusic(bool isMuted) const;
    static void MuteAll(bool isMuted);
    /// A name that is no sound group plays nothing.
    static void PlaySound(std::string_view groupName);

private:
    /// The groups that count as music; every other one is an effect.
    std::vector<SoundName> bgMusicList;
};

}  // namespace VeskGame

/*
 * Switches sound groups on and off by name and keeps a single audio object across scenes. The
 * groups in bgMusicList are music and the rest are effects, so MuteSound and MuteMusic together
 * cover the groups without overlapping.
 */
#include "core/services/ToolAudio.h"

#include <algorithm>

#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

// Sets the flag on the group and on each of its present sources. An unknown name does nothing.
void MuteGroup(std::string_view name, bool isMuted) {
    if (SoundGroup* group = Audio::FindGroup(name)) {
        group->isMuted = isMuted;
        for (AudioSource& source : group->sources) {
            source.isMuted = isMuted;
        }
    }
}

}  // namespace

REGISTER_COMPONENT(ToolAudio);

void ToolAudio::Fields(FieldList& fields) {
    fields.Add("bgMusicList", bgMusicList);
}

void ToolAudio::OnCreate() {
    // A second copy destroys its own object and returns before the singleton base's OnCreate can
    // run for it.
    if (Instance()) {
        Log::Info("跳过重复的 ToolAudio");
        Owner().Destroy();
        return;
    }
    Log::Info("创建 ToolAudio");
    ToolSingletonMono::OnCreate();
}

void ToolAudio::OnBegin() {
    Log::Info("音频模块加载完成");
    Stage::Current().KeepAcrossScenes(Owner());
}

void ToolAudio::MuteSound(bool isMuted) const {
    for (const std::string& name : Audio::GroupNames()) {
        // With groups A, B and C and only A listed as music, this reaches B and C.
        if (std::ranges::find(bgMusicList, name, &SoundName::name) == bgMusicList.end()) {
            MuteGroup(name, isMuted);
        }
    }
}

void ToolAudio::MuteMusic(bool isMuted) const {
    for (const SoundName& music : bgMusicList) {
        MuteGroup(music.name, isMuted);
    }
}

void ToolAudio::MuteAll(bool isMuted) {
    Audio::SetAllMuted(isMuted);
    Audio::SetListenerPaused(isMuted);
    Audio::SetListenerVolume(isMuted ? 0 : 1);
}

void ToolAudio::PlaySound(std::string_view groupName) {
    Audio::Play(groupName);
}

}  // namespace VeskGame

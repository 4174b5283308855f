/*
 * Plays the scene's effects in answer to messages: a meteorite shower chosen by difficulty, and
 * the animations of the fish. A new shower replaces the last one under the dock and shows the
 * dock. A level change, or an editor mode other than verify, hides it again. The scene objects are
 * optional fields, so code that uses them has to allow for a missing one.
 */
#include "play/scene/BattleEfx.h"

#include "core/app/DataProxyManager.h"
#include "core/common/GlobalConsts.h"
#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "editor/levels/GateEditorProxy.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {
namespace {

// This difficulty needs a template, because there is no further fallback and value() throws on an
// empty path.
constexpr int FallbackDifficulty = 1;

}  // namespace

REGISTER_COMPONENT(BattleEfx);

void BattleEfx::Fields(FieldList& fields) {
    fields.Optional("goMeteoriteDock", goMeteoriteDock);
    fields.Optional("goFishRoot", goFishRoot);
    fields.Optional("fishSkeleton", fishSkeleton);
}

void BattleEfx::OnBegin() {
    AddAction(AppActionId::EDITOR_MODE_CHANGED, this, &BattleEfx::OnEditorModeChanged);
    // A restart sends the same id as an entry.
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &BattleEfx::OnLevelChanged, true);
    AddAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, this, &BattleEfx::OnPlayFailWait);
    AddAction(AppActionId::BATTLE_PLAY_METEORITE, this, &BattleEfx::OnPlayMeteorite);
}

void BattleEfx::CloseMeteorite() {
    Log::Info("关闭陨石动画...");
    SetActive(goMeteoriteDock, false);
}

std::optional<std::string> BattleEfx::LoadMeteorite(int difficulty) {
    const std::string path = fmt::format("Meteorite/Prefab_Meteorite{}", difficulty);
    return Templates::Exists(path) ? std::optional(path) : std::nullopt;
}

void BattleEfx::OnLevelChanged() {
    PlayFish(GlobalConsts::Fish_Skeleton_Normal);
    CloseMeteorite();
}

void BattleEfx::OnPlayFailWait(const Message& message) {
    // Other kinds of failure leave the fish's animation as it is.
    if (message.As<GlobalConsts::BattleFailTypes>() == GlobalConsts::BattleFailTypes::Fall) {
        PlayFish(GlobalConsts::Fish_Skeleton_Found);
    }
}

void BattleEfx::OnPlayMeteorite(const Message& message) {
    const int difficulty = message.As<int>();
    Log::Info("播放陨石动画...难度={}", difficulty);
    if (!goMeteoriteDock) {
        return;
    }
    // CloseMeteorite only hides the dock, so an earlier shower may still exist and would play
    // beside the new one.
    if (CurrMeteorite) {
        CurrMeteorite->Destroy();
    }
    auto path = LoadMeteorite(difficulty);
    // If difficulty 4 has no Meteorite/Prefab_Meteorite4, for example, Meteorite/Prefab_Meteorite1
    // is used.
    if (!path) {
        Log::Info("no meteorite shower of difficulty {}; playing {}", difficulty, FallbackDifficulty);
        path = LoadMeteorite(FallbackDifficulty);
    }
    CurrMeteorite = AddPrefabToTarget(*goMeteoriteDock, path.value());
    SetActive(CurrMeteorite, true);
    // An earlier CloseMeteorite may have hidden the dock, and its children can't be seen until it
    // is active again.
    goMeteoriteDock->SetActive(true);
}

void BattleEfx::PlayFish(const char* animation) {
    if (fishSkeleton) {
        fishSkeleton->SetAnimation(animation);
    }
}

void BattleEfx::OnEditorModeChanged() {
    const GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    if (!editor.IsInMode(GlobalConsts::EditorModeTypes::VerifyMode)) {
        CloseMeteorite();
    }
}

}  // namespace VeskGame

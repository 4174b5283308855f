/*
 * Plays a hand animation step by step over one particular level, driven by messages. A level
 * change starts it when the level matches, a next-step message plays the animation for the current
 * list index, and a passed level or a finished list closes it. IsTutorialEnable gates the steps
 * and the closing, while CurrTutorial keeps the created prefab from one step to the next.
 */
#include "play/tutorial/BattleTutorial.h"

#include "core/app/DataProxyManager.h"
#include "core/common/Coordinates.h"
#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "play/levels/BattleProxy.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {

REGISTER_COMPONENT(BattleTutorial);

void BattleTutorial::Fields(FieldList& fields) {
    fields.Optional("goDock", goDock);
}

void BattleTutorial::OnBegin() {
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &BattleTutorial::OnLevelChanged, true);
    AddAction(AppActionId::BATTLE_TUTORIAL_NEXT, this, &BattleTutorial::OnTutorialNext);
    // A skip passes the level with shapes still in the tray.
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &BattleTutorial::CloseTutorial);
}

void BattleTutorial::OnLevelChanged() {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    if (battle.CurrGateType == TableConsts::GateTypes::Normal && battle.CurrGateDataRO &&
        battle.CurrGateDataRO->Num == GlobalConsts::TutorialLevel1) {
        StartTutorial();
    }
}

void BattleTutorial::StartTutorial() {
    Log::Info("开始战斗引导动画...");
    IsTutorialEnable = true;
    NextTutorial();
}

void BattleTutorial::NextTutorial() {
    if (IsTutorialEnable) {
        PlayTutorial();
        DetectDone();
    }
}

void BattleTutorial::PlayTutorial() {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    const int level = battle.CurrGateDataRO->Num;
    const int step = battle.ModePlay->CurrListIndex + 1;
    Log::Info("播放战斗引导动画...level={} step={}", level, step);
    if (!goDock) {
        return;
    }
    // The prefab is created and fitted at the first step, then reused, also when the level starts
    // again before the tutorial was closed.
    if (!CurrTutorial) {
        const std::string path = LoadAnimation(level);
        CurrTutorial = path.empty() ? nullptr : AddPrefabToTarget(*goDock, path);
        if (!CurrTutorial) {
            Log::Info("未找到战斗引导prefab错误！");
            return;
        }
        FitBattleEdgeTop(*CurrTutorial);
    }
    CurrTutorial->SetActive(true);
    // A list index of 0 gives step 1 and the animation "01". The zero is a fixed prefix and not
    // padding, so step 10 would ask for "010".
    CurrTutorial->GetComponentInChildren<Skeleton>()->SetAnimation(fmt::format("0{}", step));
    goDock->SetActive(true);
}

void BattleTutorial::DetectDone() {
    if (GetProxy<BattleProxy>()->ModePlay->IsAllDropDone()) {
        CloseTutorial();
    }
}

void BattleTutorial::CloseTutorial() {
    // Reads and clears the flag in one go, so a success message that follows the last drop finds
    // nothing left to close.
    if (!std::exchange(IsTutorialEnable, false)) {
        return;
    }
    Log::Info("关闭战斗引导动画...");
    // Emptying the reference makes the next start build a new prefab instead of reusing the
    // destroyed one.
    if (const Ref<Object> hand = std::exchange(CurrTutorial, nullptr)) {
        hand->Destroy();
    }
}

std::string BattleTutorial::LoadAnimation(int level) {
    const std::string path = fmt::format("Prefab/Prefab_Levle{}Tutorial", level);
    return Templates::Exists(path) ? path : "";
}

}  // namespace VeskGame

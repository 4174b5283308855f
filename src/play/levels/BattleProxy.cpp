/*
 * Runs a level from scene load to win, restart or return to the menu. Entering a level builds four
 * fresh modes, reads the level's rows and parses its layouts, and only a playable level opens an
 * attempt. Touches count while the attempt is open, and the first outcome closes it. A pass is
 * written in one transaction, and the row in memory changes together with the stored one. After a
 * win, control passes through dialogs whose callbacks end in the win window.
 */
#include "play/levels/BattleProxy.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/Coordinates.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/dialogs/DialogCutscene.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolAudio.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/Layout.h"
#include "play/scene/BattleRoot.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "runtime/system/Browser.h"
#include "runtime/system/Input.h"

namespace VeskGame {
namespace {

using GlobalConsts::BattleFailTypes;

/// For a failure that has already been seen to happen.
constexpr float ShortFailDelay = 0.01f;

template <class Mode>
std::unique_ptr<Mode> MakeMode() {
    auto mode = std::make_unique<Mode>();
    mode->Setup();
    return mode;
}

}  // namespace

void BattleProxy::Setup() {
    AddAction(AppActionId::SCENE_BATTLE_LOAD_START, this, &BattleProxy::OnLoadStart);
    AddAction(AppActionId::SCENE_BATTLE_LOAD_DONE, this, &BattleProxy::OnLoadDone);
}

void BattleProxy::OnLoadStart() {
    Log::Info("加载战斗场景!");
}

void BattleProxy::OnLoadDone() {
    Log::Info("加载战斗场景完成!");
    BattleRoot = Stage::Current().FindComponent<VeskGame::BattleRoot>();
    BattleRoot->Steup();
    GetProxy<AccountProxy>()->UpdateAudio();
    // The exchange uses the request up: a value of 12 enters level 12 once, and the next load
    // falls back to the default level unless it is set again.
    if (SpecialGateNum != 0) {
        EnterLevel(CurrGateType, CurrChapterId, std::exchange(SpecialGateNum, 0));
    } else {
        EnterDefaultLevel();
    }
    OpenPanel(PanelId::Window_Battle);
    ShowTutorial();
}

// Looks up the latest level twice, since the unlock can change the answer. If level 7 is the
// latest and passed, 8 is unlocked and entered; if that unlock fails, the second lookup still
// gives 7, which is played again.
void BattleProxy::EnterDefaultLevel() {
    if (const int latest = GetLatestUnlockLevel(CurrGateType, CurrChapterId);
        IsPassed(CurrGateType, CurrChapterId, latest)) {
        // The pass unlocks it; this mends a save that lacks it, and is tried again at the next entry.
        Sql::MayGoUnwritten(UnlockLevel(CurrGateType, CurrChapterId, latest + 1));
    }
    EnterLevel(CurrGateType, CurrChapterId, GetLatestUnlockLevel(CurrGateType, CurrChapterId));
}

// Clears the attempt, stars and rows before the lookup, so an unknown level leaves nothing of the
// previous one behind and announces no change. A level whose layouts are refused is still
// announced, but its attempt stays `None` and touches are ignored.
void BattleProxy::EnterLevel(GateTypes type, const std::string& chapterId, int num) {
    Log::Info("进入关卡 {}", Describe(type, chapterId, num));
    ModeFixed = MakeMode<BattleModeFixed>();
    ModePlay = MakeMode<BattleModePlay>();
    ModeTip = MakeMode<BattleModeTip>();
    ModeVerify = MakeMode<BattleModeVerify>();
    attempt = AttemptState::None;
    CurrStar = 0;
    CurrGateDataRW.reset();
    CurrGateDataRO = GetGateRO(type, chapterId, num);
    if (!CurrGateDataRO) {
        Log::Error("进入关卡为空错误！{}", Describe(type, chapterId, num));
        return;
    }
    // A save that cannot be written keeps nobody from playing.
    Sql::MayGoUnwritten(UnlockLevel(type, chapterId, num));
    // Falls back to a newly made row when none is stored, so that passing and saving can rely on a
    // value.
    CurrGateDataRW =
        GetGateRW(type, chapterId, num).value_or(ClientRWTableGate::Create(type, chapterId, num, 0, 0, "", ""));
    if (ParseLevel()) {
        attempt = AttemptState::Open;
    }
    SendAction(AppActionId::BATLLE_LEVEL_CHANGED);
}

// An empty layout passes this test, which suits a level without fixed shapes; `ParseLevel` refuses
// empty candidates itself.
bool BattleProxy::CanBeMade(const std::optional<ShapeParamDatas>& layout) {
    return layout && std::ranges::all_of(*layout, [](const auto& record) {
               return record->IsPlaceable() && Templates::Exists("Shape/" + record->Id);
           });
}

bool BattleProxy::ParseLevel() {
    const ClientROTableGate& gate = CurrGateDataRO.value();
    const auto fixed = ParseShapeDatas(gate.OrderFixed);
    const auto candidates = ParseShapeDatas(gate.OrderCand);
    // Both layouts are checked before the first shape is made, so a refused level leaves no
    // half-built scene. The order matters too: `candidates` may be dereferenced only once
    // `CanBeMade` has found it present.
    if (!CanBeMade(fixed) || !CanBeMade(candidates) || candidates->empty()) {
        Log::Error("the level cannot be played: {}", Describe(gate.GateWithType(), gate.ChapterId, gate.Num));
        return false;
    }
    ModeFixed->ParamDatas = *fixed;
    ModeFixed->CreateItems();
    // The candidates are only handed over here, whereas the fixed and tip shapes are created at
    // once.
    ModePlay->ParamDatas = *candidates;
    ModeTip->ParamDatas = CopyTipDatas(*candidates);
    ModeTip->CreateItems();
    ModeTip->HideTip();
    return true;
}

void BattleProxy::EnterNextLevel() {
    CleanForNextLevel();
    EnterDefaultLevel();
}

void BattleProxy::CleanForNextLevel() {
    ModeFixed->Clear();
    ModePlay->Clear();
    ModeTip->Clear();
    ModeVerify->Clear();
}

void BattleProxy::ShowTutorial() {
    if (GetProxy<AccountProxy>()->IsBattleFirstTime()) {
        IsQualityDetectEnable = true;
        OpenDialog(PanelId::Dialog_GDPR);
    } else if (CurrGateDataRO && CurrGateDataRO->GateWithType() == GateTypes::Normal &&
               CurrGateDataRO->Num == GlobalConsts::TutorialLevelMeteorite) {
        OpenDialog(PanelId::Dialog_EggTutorial);
    }
}

void BattleProxy::UpdateTouch(const Object& touchArea, WidgetShapeList& tray) {
    if (attempt == AttemptState::Open && (Input::Current().IsHeld() || Input::Current().WasReleased())) {
        ModePlay->HandlerTouch(*BattleRoot->battleCamera, touchArea, tray);
    }
}

void BattleProxy::ShowTip() {
    ToolAudio::PlaySound("Hint");
    ModeTip->ShowTip();
}

void BattleProxy::PreSavePosParam() {
    if (IsContainMeteorite()) {
        ModePlay->PreSavePosParam();
    }
}

// The one way out of an open attempt, so the first outcome wins. A failure reported after a pass
// gets false here and sends no message.
bool BattleProxy::EndAttempt(AttemptState outcome) {
    if (attempt != AttemptState::Open) {
        return false;
    }
    attempt = outcome;
    return true;
}

void BattleProxy::PlaySucc(bool isSkipLevel) {
    // The hurt test comes first: a pass refused for it leaves the attempt open, which can then
    // still fail. A skip ignores the test.
    if ((isSkipLevel || !ModePlay->IsAnyHurt()) && EndAttempt(AttemptState::Passed)) {
        SendAction(AppActionId::BATTLE_PLAY_SUCC, isSkipLevel);
    }
}

void BattleProxy::PlayFail(BattleFailTypes type) {
    if (!EndAttempt(AttemptState::Failed)) {
        return;
    }
    SendAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, type);
    // These two failures get the longer delay, so that the player sees them happen.
    const bool isWorthWatching = type == BattleFailTypes::Fall || type == BattleFailTypes::HurtEgg;
    // The delay is tied to the settings' owner, and `BackMainManual` uses the same owner to find
    // and stop it.
    DelayDoAction(
        Settings().Owner(), [] { SendAction(AppActionId::BATTLE_PLAY_FAIL_DONE); },
        isWorthWatching ? Settings().BattleFailDelayTime : ShortFailDelay);
}

// An equal result replaces the stored one: with 2 stars stored, a new 2 overwrites the solution
// and time. A new 1 leaves the row alone but still unlocks the next level, and `CurrStar` becomes
// 1.
bool BattleProxy::PassLevel(int star, float passTime) {
    const ClientRWTableGate row = CurrGateDataRW.value();
    const bool isBetter = star >= row.Star;
    // As one, or a game that is ended in between would keep the stars and leave the next level locked.
    const bool isSaved = ProgressDB().Transaction([&] {
        if (isBetter && !SaveSolution(star, passTime)) {
            return false;
        }
        // False also when there is nothing to unlock; a refused write takes back the whole transaction all the same.
        static_cast<void>(UnlockLevel(row.GateWithType(), row.ChapterId, row.Num + 1));
        return true;
    });
    // The transaction takes back only the database, so the row in memory, which `SaveSolution` may
    // already have replaced, is restored by hand. Shapes are resumed only if `SaveSolution` ran,
    // as that is what paused them.
    if (!isSaved) {
        CurrGateDataRW = row;
        if (isBetter) {
            ModePlay->Resume();
        }
        return false;
    }
    CurrStar = star;
    Log::Info("保存过关信息！当前关卡={} 星级={} -> 最新关卡={}", row.Num, star,
              GetLatestUnlockLevel(row.GateWithType(), row.ChapterId));
    return true;
}

bool BattleProxy::SaveSolution(int star, float passTime) {
    ModeFixed->SavePosParam();
    ModePlay->Pause();
    // A level that is skipped before its last drop has had no shower, and no snapshot.
    if (IsContainMeteorite() && ModePlay->IsAllDropDone()) {
        ModePlay->RestorePreSavePosParam();
    } else {
        ModePlay->SavePosParam();
    }
    // Comes after the positions are recorded and before they are written out below. Both layouts
    // get the same edge, which keeps fixed and played shapes aligned.
    ModeFixed->RemoveEdgeTop(GetBattleEdgeTop());
    ModePlay->RemoveEdgeTop(GetBattleEdgeTop());

    ClientRWTableGate row = *CurrGateDataRW;
    row.Star = star;
    row.PassTime = passTime;
    row.OrderFixed = SerializedArray(ModeFixed->AddedItems);
    row.OrderCand = SerializedArray(ModePlay->AddedItems);
    return SaveCurrentRow(std::move(row));
}

// Raises only the stars; the stored solution and pass time stay as they are.
bool BattleProxy::SaveStar3() {
    ClientRWTableGate row = CurrGateDataRW.value();
    row.Star = MostStars;
    if (!SaveCurrentRow(std::move(row))) {
        return false;
    }
    CurrStar = MostStars;
    return true;
}

bool BattleProxy::DrawExp() {
    ClientRWTableGate row = CurrGateDataRW.value();
    row.IsExpDraw = 1;
    return SaveCurrentRow(std::move(row));
}

// An `Id` of 0 marks a row that is not stored yet and is created; others are updated. Callers pass
// a changed copy, so a failed write leaves `CurrGateDataRW` untouched.
bool BattleProxy::SaveCurrentRow(ClientRWTableGate row) {
    const bool isSaved = row.Id != 0 ? UpdateLevelArchive(row) : CreateLevelArchive(row);
    if (isSaved) {
        CurrGateDataRW = std::move(row);
    }
    return isSaved;
}

void BattleProxy::OpenWinCutscene() {
    OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(Bind(this, &BattleProxy::OnWinCutsceneDone), true));
}

// The star offer needs both a missing star and a reward ad that can be shown; otherwise the flow
// goes straight on to the rating.
void BattleProxy::OnWinCutsceneDone() {
    if (CurrStar < MostStars && GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward)) {
        OpenDialog(PanelId::Dialog_CollectStar);
    } else {
        ShowRateDialog();
    }
}

// Either answer records the request as settled through `ChangeRate`, and both lead on to the win
// window.
bool BattleProxy::ShowRateDialog() {
    const auto account = GetProxy<AccountProxy>()->Account();
    const bool isDue = account && account->IsRate != 1 && CurrGateDataRO->Num == Settings().RateLevelNum &&
                       CurrGateDataRO->GateWithType() == GateTypes::Normal;
    if (!isDue) {
        ShowWin();
        return false;
    }
    const auto rate = Bind(this, [this] {
        // Saved before the browser takes over, from which the player may not come back.
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeRate());
        OpenUrl(Settings().AppRateUrl);
        CloseRateDialog();
    });
    const auto decline = Bind(this, [this] {
        // Unsaved, the player is only asked again.
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeRate());
        CloseRateDialog();
    });
    OpenDialog(PanelId::Dialog_GoRate, ConfirmDialogData::CreateRate(rate, decline));
    return true;
}

void BattleProxy::CloseRateDialog() {
    CloseDialog(PanelId::Dialog_GoRate);
    ShowWin();
}

void BattleProxy::ShowWin() {
    // Set before the panel opens, so that the window finds the request when it appears.
    IsAdRefreshEnable = true;
    OpenPanel(PanelId::Window_GameWin);
}

void BattleProxy::RestartLevelWithCutscene() {
    OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(Bind(this, &BattleProxy::RestartLevel), false));
}

void BattleProxy::RestartLevelManual() {
    RestartLevelWithCutscene();
    SendAction(AppActionId::BATLLE_MANUAL_RESTART_LEVEL);
}

// Clears only the played shapes; the fixed ones and the tip stay. An ended attempt opens again,
// but `None` is kept, so a level that cannot be played does not become playable by a restart.
void BattleProxy::RestartLevel() {
    ModePlay->Clear();
    if (attempt != AttemptState::None) {
        attempt = AttemptState::Open;
    }
    SendAction(AppActionId::BATLLE_LEVEL_CHANGED);
}

void BattleProxy::BackMainManual() {
    // A failure that is still waiting is settled now, so that it counts and does not follow the player to the menu.
    if (IsPlayFail() && GetTimer(Settings().Owner())->IsRunning) {
        StopDelayDoAction(Settings().Owner());
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->SaveBattleHistory(false));
    }
    GiveUp();
    SendAction(AppActionId::BATLLE_MANUAL_BACK_MAIN);
    ChangeScene(GlobalConsts::Scene_Main);
}

// Writes the records in the order of the items, as text for the level's row.
std::string BattleProxy::SerializedArray(const GameModeBase::Items& items) {
    ShapeParamDatas records;
    for (const auto& item : items) {
        records.push_back(item->ParamData);
    }
    return Layout::Write(records);
}

std::optional<ShapeParamDatas> BattleProxy::ParseShapeDatas(std::string_view text) {
    return Layout::Read(text);
}

ShapeParamDatas BattleProxy::CopyTipDatas(const ShapeParamDatas& datas) {
    return Layout::FixedCopies(datas);
}

}  // namespace VeskGame

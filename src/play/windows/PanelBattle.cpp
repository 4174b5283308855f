/*
 * Runs the battle window: it forwards touches to the proxy, shows the remaining time as a bar and
 * stars, and turns battle messages into a recorded result. The first drop starts the owner's
 * timer, and the last one pauses it and starts the pass check. A success then records the pass
 * with the lit stars and the elapsed time, while a failure or a manual restart counts a loss, may
 * show an ad and restarts the level. A skip pays and records first, and announces its success
 * afterwards.
 */
#include "play/windows/PanelBattle.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/diagnostics/WidgetQualityDetect.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolAudio.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/Claims.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/windows/WidgetCheckPass.h"
#include "play/windows/WidgetShapeList.h"
#include "play/windows/WidgetTipBtn.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Input.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {
namespace {

using GlobalConsts::BattleFailTypes;
using TableConsts::GateTypes;

BattleProxy& Battle() {
    return *GetProxy<BattleProxy>();
}

}  // namespace

REGISTER_COMPONENT(PanelBattle);

void PanelBattle::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Optional("goBtnRestart", goBtnRestart);
    fields.Add("tipBtnNormal", tipBtnNormal);
    fields.Add("tipBtnGold", tipBtnGold);
    fields.Optional("labelLevel", labelLevel);
    fields.Optional("goBtnSkip", goBtnSkip);
    fields.Optional("labelSkipPrice", labelSkipPrice);
    fields.Add("progressTimer", progressTimer);
    fields.Add("costTimeRates", costTimeRates);
    fields.Add("stars", stars);
    fields.Add("widgetShapeList", widgetShapeList);
    fields.Add("touchArea", touchArea);
    fields.Add("widgetCheckPass", widgetCheckPass);
    fields.Optional("goMarkIsMeteorite", goMarkIsMeteorite);
}

void PanelBattle::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goBtnRestart, this, &PanelBattle::OnBtnRestartClick);
    OnClick(goBtnSkip, this, &PanelBattle::OnBtnSkipClick);
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &PanelBattle::Setup);
    AddAction(AppActionId::BATTLE_SHAPE_DROP_CHANGED, this, &PanelBattle::OnShapeDropChanged);
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &PanelBattle::OnPlaySucc);
    AddAction(AppActionId::BATTLE_PLAY_FAIL_DONE, this, &PanelBattle::OnPlayFailDone);
    AddAction(AppActionId::BATTLE_SHAPE_GROUND_COLLIDER, this, &PanelBattle::OnShapeGrounded);
    AddAction(AppActionId::BATLLE_HURT_CHANGED, this, &PanelBattle::OnHurt);
    AddAction(AppActionId::BATLLE_TIP_CHANGED, this, &PanelBattle::RefreshSkipLevel);
    AddAction(AppActionId::RESOURCE_CHANGED, this, &PanelBattle::RefreshTip);
    // Called directly as well, so that the window is filled without waiting for a level change
    // message.
    Setup();
}

void PanelBattle::OnTick() {
    UpdateTouch();
    UpdateScream();
}

void PanelBattle::Refresh() {
    RefreshSkipLevel();
    RefreshTip();
    RefreshMark();
}

void PanelBattle::BackToPrevPanel() {
    // Leaving goes through the proxy instead of the base class, so that the battle is ended along
    // with the window.
    Battle().BackMainManual();
}

int PanelBattle::QueryStar() const {
    // The rating has no counter of its own: it is the number of star objects that
    // UpdateTimeProgress last left active.
    return static_cast<int>(std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }));
}

void PanelBattle::Setup() {
    Input::Current().isMultiTouchEnabled = false;
    Log::Info("加载战斗控制UI");
    // The exchange clears the request, so a later setup does not repeat the quality detection
    // unless the flag is set again.
    DetectQuality(Owner(), std::exchange(Battle().IsQualityDetectEnable, false));
    widgetShapeList->Setup();
    SetText(labelLevel, Battle().CurrGateDataRO ? std::to_string(Battle().CurrGateDataRO->Num) : "");
    Reset();
    // Checked after the reset, so the window is in a settled state behind the notice, whose
    // callback leads back out of the battle.
    if (Battle().Attempt() == AttemptState::None) {
        ShowNotice(ToolLang::GetMsg("LANG_LevelUnplayable"), Bind(this, &PanelBattle::BackToPrevPanel));
    }
}

void PanelBattle::Reset() {
    widgetShapeList->Reset();
    widgetCheckPass->Reset();
    ResetTimer();
    Refresh();
}

void PanelBattle::ResetTimer() {
    GetTimer(Owner())->Reset();
    // A rate of 0 fills the bar and lights the stars again; resetting the timer alone is not
    // relied on to redraw them.
    UpdateTimeProgress(0);
}

void PanelBattle::UpdateTimeProgress(float costTimeRate) {
    progressTimer->SetValue(1 - costTimeRate);
    for (size_t index = 0; index < costTimeRates.size(); ++index) {
        stars.at(index)->SetActive(costTimeRate <= costTimeRates[index]);
    }
}

void PanelBattle::RefreshSkipLevel() {
    SetActive(goBtnSkip, Battle().ModeTip->IsInTip);
    SetText(labelSkipPrice, "-" + NumberText(Settings().LevelSkipPrice));
}

void PanelBattle::RefreshTip() {
    const auto& gate = Battle().CurrGateDataRO;
    // At most one of the two buttons is shown, the one whose type matches the level. Without a
    // level both are hidden.
    for (const auto& [button, type] : {std::pair{tipBtnNormal, GateTypes::Normal}, {tipBtnGold, GateTypes::DLC}}) {
        if (gate && gate->GateWithType() == type) {
            button->Show();
            button->Refresh();
        } else {
            button->Hide();
        }
    }
}

void PanelBattle::RefreshMark() {
    SetActive(goMarkIsMeteorite, Battle().IsContainMeteorite());
}

void PanelBattle::UpdateTouch() {
    Battle().UpdateTouch(*touchArea, *widgetShapeList);
}

void PanelBattle::UpdateScream() {
    if (!Battle().IsPlayFail()) {
        Battle().ModePlay->CheckScream();
    }
}

void PanelBattle::OnShapeDropChanged() {
    if (Battle().IsPlayFail()) {
        return;
    }
    WidgetTimer& timer = *GetTimer(Owner());
    // The clock starts with the first drop, not with the level. Later drops leave a running or
    // timed-out clock alone, so they neither restart it nor win time back.
    if (!timer.IsRunning && !timer.IsTimeOut) {
        const int limit = Battle().CurrGateDataRO->PassTime;
        timer.OnTimeChanged = Bind(this, &PanelBattle::OnTimeChanged);
        timer.RunTimer(static_cast<float>(limit));
        Log::Info("开始计时时长={}", limit);
    }
    if (Battle().ModePlay->IsAllDropDone()) {
        // The clock stops before the check, so the wait does not cost stars or add to the time
        // that PassLevel records. The positions are saved before the check begins, too.
        timer.Pause();
        Battle().PreSavePosParam();
        widgetCheckPass->Show(Settings().CheckPassTime);
    }
}

void PanelBattle::OnTimeChanged(const WidgetTimer& timer) {
    UpdateTimeProgress(timer.GetProgress());
}

void PanelBattle::OnPlaySucc(const Message& message) {
    // A skip records its pass before it is announced, since the pass decides whether it is paid.
    if (const bool isSkipped = message.As<bool>(); !isSkipped && !RecordPass(QueryStar(), [] { return true; })) {
        ShowNotSavedNotice(Bind(this, [] { Battle().RestartLevel(); }));
        return;
    }
    Battle().OpenWinCutscene();
}

bool PanelBattle::RecordPass(int star, const std::function<bool()>& pay) {
    // The pass lies in another file than the coins and the count of wins. It is committed inside the open transaction
    // of the save, which commits only after it: a game ended between the two commits leaves the pass unpaid and
    // uncounted, never paid for or counted without the pass.
    bool isPassSaved = false;
    // Once the pass is in the file it is the truth, even should the payment fail to commit after it.
    Sql::MayGoUnwritten(SaveDB().Transaction([&] {
        // The order matters: a refused payment or a failed win count returns before PassLevel
        // runs, so no pass is written without them.
        if (!pay() || !GetProxy<AccountProxy>()->SaveBattleHistory(true)) {
            return false;
        }
        isPassSaved = Battle().PassLevel(star, GetTimer(Owner())->ElapsedTime);
        return isPassSaved;
    }));
    return isPassSaved;
}

void PanelBattle::OnShapeGrounded() {
    Battle().PlayFail(BattleFailTypes::Fall);
}

void PanelBattle::OnHurt(const Message& message) {
    Battle().PlayFail(message.As<BattleFailTypes>());
}

void PanelBattle::OnPlayFailDone() {
    ToolAudio::PlaySound("Lose");
    SaveFailInfoAndRestart(Bind(this, &PanelBattle::AdsResultBattleFail));
}

void PanelBattle::OnBtnRestartClick() {
    // When GiveUp refuses, nothing happens: no failure is counted and no ad is shown.
    if (Battle().GiveUp()) {
        SaveFailInfoAndRestart(Bind(this, &PanelBattle::AdsResultBattleManualFail));
    }
}

void PanelBattle::OnBtnSkipClick() {
    // A skip needs an open attempt. In any other state the click is dropped before coins are
    // touched.
    if (Battle().Attempt() != AttemptState::Open) {
        return;
    }
    AccountProxy& account = *GetProxy<AccountProxy>();
    const int price = Settings().LevelSkipPrice;
    // This early check only serves to give a fitting refusal text. The coins are taken later by
    // pay, inside the transaction of RecordPass, and that step can still fail.
    if (!account.isEnough(TableConsts::Item_Id_Coin, price)) {
        ShowNotice(RefusedPurchaseText(TableConsts::Item_Id_Coin, price));
        return;
    }
    // Captures locals by reference, which works because RecordPass calls it before it returns and
    // does not keep it.
    const auto pay = [&] {
        return account.CostItem(TableConsts::Item_Id_Coin, price, AccountProxy::Reason::ToUseCost);
    };
    if (RecordPass(BattleProxy::MostStars, pay)) {
        // Announced only after the pass is recorded, since OnPlaySucc does not record a skip
        // itself.
        Battle().PlaySuccWithSkip();
    } else {
        ShowNotSavedNotice();
    }
}

void PanelBattle::SaveFailInfoAndRestart(const Callback<>& adsResultCallback) {
    // A count of failures, which pays nothing.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->SaveBattleHistory(false));
    AdsProxy& ads = *GetProxy<AdsProxy>();
    // The restart follows either way: at once without an ad, or as the callback of the ad. The
    // callback takes no ad result, so an ad that was broken off does not hold the restart back.
    if (ads.IsEnablePopupAds(AdsProxy::PlaceTypes::Interstitial, false)) {
        Log::Info("游戏失败，弹出广告!");
        ads.ShowAds(AdsProxy::PlaceTypes::Interstitial, AdsProxy::GenAdRewardOtherData(Owner()),
                    Bind(this, adsResultCallback));
    } else {
        adsResultCallback();
    }
}

void PanelBattle::AdsResultBattleFail() {
    Battle().RestartLevelWithCutscene();
}

void PanelBattle::AdsResultBattleManualFail() {
    Battle().RestartLevelManual();
}

}  // namespace VeskGame

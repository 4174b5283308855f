/*
 * Drives the main menu's buttons, the DLC lock, the daily bonus mark and the bonus chest. OnBegin
 * binds the clicks, subscribes to daily bonus changes and starts the chest's timer, while Refresh
 * brings the version, the lock and the mark up to date from the proxies and settings. The chest
 * has a cycle of its own: a timeout shows it if an ad is ready, a click hides it and starts the
 * countdown again, and the ad's result either opens the reward dialog or checks at once whether
 * the chest may return.
 */
#include "core/menu/PanelLogin.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/menu/LoginProxy.h"
#include "core/ui/UIController.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "editor/levels/EditorOptions.h"
#include "online/ads/AdsProxy.h"
#include "online/analytics/AnalyticsProxy.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelLogin);

// The fields registered with Add are those that the methods below use without a null test. The
// optional ones go only through the helpers SetText, SetActive and OnClick.
void PanelLogin::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("goBtnDLC", goBtnDLC);
    fields.Add("goDLCLock", goDLCLock);
    fields.Add("goDLCUnlock", goDLCUnlock);
    fields.Add("goDLCUnlockTip", goDLCUnlockTip);
    fields.Optional("labelDLCStar", labelDLCStar);
    fields.Optional("goBtnPlay", goBtnPlay);
    fields.Optional("goBtnLevel", goBtnLevel);
    fields.Optional("goBtnBuilding", goBtnBuilding);
    fields.Optional("goBtnShop", goBtnShop);
    fields.Optional("goBtnSkin", goBtnSkin);
    fields.Optional("goBtnRanking", goBtnRanking);
    fields.Optional("goBtnEditor", goBtnEditor);
    fields.Optional("goBtnConfig", goBtnConfig);
    fields.Add("goRootBonusChain", goRootBonusChain);
    fields.Add("goBtnBonusChain", goBtnBonusChain);
    fields.Optional("goBtnPrivacy", goBtnPrivacy);
    fields.Optional("labelVersion", labelVersion);
    fields.Optional("goBtnDailyBonus", goBtnDailyBonus);
    fields.Optional("goDailyBonusTip", goDailyBonusTip);
}

void PanelLogin::OnBegin() {
    PanelBase::OnBegin();
    BindButtons();
    GetProxy<AdsProxy>()->RefreshAdsBanner();
    // Sets the chest at once, instead of leaving it as the scene has it until the first timeout.
    RefreshBonusChain();
    RunBonusChainTimer();
    AddAction(AppActionId::DAILY_BONUS_CHANGED, this, &PanelLogin::OnDailyBonusChanged);
}

void PanelLogin::BindButtons() {
    OnClick(goBtnPlay, this, [] { GetProxy<LoginProxy>()->PlayNormal(); });
    OnClick(goBtnLevel, this, [] { OpenPanel(PanelId::Window_Lobby); });
    OnClick(goBtnDLC, this, [] { OpenPanel(PanelId::Window_DLC); });
    OnClick(goBtnBuilding, this, [] {
        AnalyticsProxy::LogEvent("enter_building");
        ChangeScene(GlobalConsts::Scene_Building);
    });
    OnClick(goBtnShop, this, [] { OpenPanel(PanelId::Window_Shop); });
    OnClick(goBtnSkin, this, [] { OpenPanel(PanelId::Window_Skin); });
    OnClick(goBtnRanking, this, [] { OpenPanel(PanelId::Window_Ranking); });
    OnClick(goBtnEditor, this, [] { ChangeScene(GlobalConsts::Scene_GateEditor); });
    OnClick(goBtnConfig, this, [] { OpenDialog(PanelId::Dialog_Config); });
    OnClick(goBtnPrivacy, this, [] { OpenUrl(Settings().PrivacyUrl); });
    OnClick(goBtnDailyBonus, this, [] { OpenDialog(PanelId::Dialog_DailyBonus); });
    OnClick(goBtnBonusChain, this, &PanelLogin::OnBtnBonusChainClick);
}

void PanelLogin::Refresh() {
    SetText(labelVersion, Application::Current().info.version);
    RefreshDLC();
    RefreshDailyBonusTip();
    // Only the editor's program offers the way back to it.
    SetActive(goBtnEditor, EditorOptions::Current().isOpenedAtStart);
}

void PanelLogin::RefreshDLC() {
    const int won = GetProxy<BattleProxy>()->GetWinStar();
    const int need = Settings().UnlockNeedStarDLC;
    // Equality is enough: with a need of 30, 30 stars open the DLC, while 29 keep it locked and
    // show "29/30".
    const bool isOpen = won >= need;
    goDLCLock->SetActive(!isOpen);
    goDLCUnlock->SetActive(isOpen);
    goBtnDLC->GetComponent<HitBox>()->SetEnabled(isOpen);
    if (isOpen) {
        const auto account = GetProxy<AccountProxy>()->Account();
        // The tip needs an account whose LastPlayDLC is still empty; without an account it is off.
        goDLCUnlockTip->SetActive(account && account->LastPlayDLC.empty());
    } else {
        SetText(labelDLCStar, fmt::format("{}/{}", won, need));
    }
}

// A due bonus shows the mark and also opens the dialog, so showing the menu can bring the dialog
// up by itself. An available ad alone only shows the mark.
void PanelLogin::RefreshDailyBonusTip() {
    const ClientRWTableDailyBonus archive = GetProxy<DailyBonusProxy>()->GetArchive();
    const bool isDue = DailyBonusProxy::IsArchiveDayExpire(archive);
    const bool isAdDue =
        archive.IsDrawAdsEnable() && GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
    SetActive(goDailyBonusTip, isDue || isAdDue);
    if (isDue) {
        OpenDialog(PanelId::Dialog_DailyBonus);
    }
}

void PanelLogin::RefreshBonusChain() {
    const bool isAdReady = GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
    // The timer goes on while the dialog is up, so an opened dialog is ruled out here, or a
    // timeout could show the chest again behind it.
    goBtnBonusChain->SetActive(isAdReady && !IsPanelOpening(PanelId::Dialog_BonusChain));
}

void PanelLogin::RunBonusChainTimer() {
    Log::Info("开启倒计时检测宝箱可见性...");
    WidgetTimer& timer = *GetTimer(goRootBonusChain);
    timer.OnTimeOut = Bind(this, &PanelLogin::OnBonusChainEnable);
    timer.RunTimerForever(Settings().BonusChainTime);
}

void PanelLogin::OnBtnBonusChainClick() {
    // Hidden before the ad is requested, so that a second click cannot request another one
    // meanwhile.
    goBtnBonusChain->SetActive(false);
    RunBonusChainTimer();
    AdsProxy& ads = *GetProxy<AdsProxy>();
    ads.ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(Owner()),
                Bind(this, &PanelLogin::AdsResult));
}

void PanelLogin::AdsResult(const AdsItemBase& ad) {
    // An ad that was not finished opens no dialog. The chest is checked straight away, so the
    // player need not wait for the next timeout.
    if (!ad.IsFinished()) {
        RefreshBonusChain();
        return;
    }
    // The view is counted before the dialog opens, and the dialog does not depend on what
    // AddWatchTimes returns.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
    OpenDialog(PanelId::Dialog_BonusChain);
}

}  // namespace VeskGame

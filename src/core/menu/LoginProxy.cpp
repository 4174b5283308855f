/*
 * Decides what follows once the main scene has loaded. A start-up, known by a `SceneFrom` of
 * `Main`, leads to the editor, or through an optional ad to the first level for a new player and
 * to the menu for others. Either of these may wait behind a subscription dialog, whose callback
 * carries on. A return from another scene goes to the menu without ad or offer.
 */
#include "core/menu/LoginProxy.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/menu/LoginRoot.h"
#include "core/ui/DialogBase.h"
#include "economy/items/WareHouseProxy.h"
#include "editor/levels/EditorOptions.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {
namespace {

using TableConsts::SceneChangeReasonTypes;
using TableConsts::SceneTypes;

constexpr float StartUpAdDelay = 1.5f;

}  // namespace

void LoginProxy::Setup() {
    AddAction(AppActionId::SCENE_MAIN_LOAD_START, this, &LoginProxy::OnMainLoadStart);
    AddAction(AppActionId::SCENE_MAIN_LOAD_DONE, this, &LoginProxy::OnMainLoadDone);
}

void LoginProxy::SaveVersionInServer(std::shared_ptr<NetBodyResCheckVersion> version) {
    // Stored before the message goes out, so a handler that reads `Version` finds the new reply.
    Version = std::move(version);
    SendAction(AppActionId::NET_VERSION_CHANGED, Version);
}

void LoginProxy::PlayNormal() {
    BattleProxy& battle = *GetProxy<BattleProxy>();
    // Set before the scene change, so that the battle scene can find its gate type and chapter.
    battle.CurrGateType = TableConsts::GateTypes::Normal;
    battle.CurrChapterId = TableConsts::DefaultChapterIdNormal;
    ChangeScene(GlobalConsts::Scene_Battle);
}

void LoginProxy::OnMainLoadStart() {
    Log::Info("加载主场景!");
}

void LoginProxy::OnMainLoadDone(const Message& message) {
    Log::Info("加载主场景完成!");
    const ChangeSceneData& change = *message.As<ChangeSceneData::Ptr>();
    if (change.SceneFrom == SceneTypes::Main && EditorOptions::Current().isOpenedAtStart) {
        ChangeScene(GlobalConsts::Scene_GateEditor);
    } else if (change.SceneFrom == SceneTypes::Main && Settings().IsPlayStartupAd) {
        // The wait uses the timer on the settings' object. Another `DelayDoAction` on that object
        // in the meantime would replace this one, and the start-up would not go on.
        DelayDoAction(Settings().Owner(), Bind(this, &LoginProxy::PlayStartUpAd), StartUpAdDelay);
    } else if (change.SceneFrom == SceneTypes::Main) {
        AdsResultStartUpAd();
    } else if (change.SceneFrom != SceneTypes::Invalid) {
        // A `SceneFrom` of `Invalid` passes all the branches, and nothing is opened.
        SetupLogin();
        OpenPanelByReason(change);
    }
}

void LoginProxy::PlayStartUpAd() {
    AdsProxy& ads = *GetProxy<AdsProxy>();
    // With or without an ad, the start-up goes on in `AdsResultStartUpAd`, so a new branch here
    // has to lead there too.
    if (ads.IsEnablePopupAds(AdsProxy::PlaceTypes::Interstitial, true, true)) {
        ads.ShowAds(AdsProxy::PlaceTypes::Interstitial, AdsProxy::GenAdRewardOtherData(nullptr),
                    Bind(this, &LoginProxy::AdsResultStartUpAd));
    } else {
        AdsResultStartUpAd();
    }
}

void LoginProxy::AdsResultStartUpAd() {
    SetupLogin();
    AccountProxy& account = *GetProxy<AccountProxy>();
    // Players who have had their first battle leave here, so what follows is for new ones.
    if (!account.IsBattleFirstTime()) {
        ShowSubscription2();
        return;
    }
    // Unsaved, the offer is only shown again sooner.
    Sql::MayGoUnwritten(account.SaveShownSubscription());
    if (Settings().IsEnableSubscription1) {
        // The level is handed over as the dialog's callback, so it is not started alongside the
        // offer.
        OpenDialog(PanelId::Dialog_Subscription1, BasePanelData::Create(Bind(this, &LoginProxy::PlayNormal)));
    } else {
        PlayNormal();
    }
}

void LoginProxy::ShowSubscription2() {
    const auto openMenu = [] { OpenPanel(PanelId::Window_Login); };
    AccountProxy& account = *GetProxy<AccountProxy>();
    if (account.IsEnableSubscription2()) {
        Sql::MayGoUnwritten(account.SaveShownSubscription());
        // The menu opens from the dialog's callback here, and directly when there is no offer.
        OpenDialog(PanelId::Dialog_Subscription2, BasePanelData::Create(openMenu));
    } else {
        openMenu();
    }
}

void LoginProxy::SetupLogin() {
    AccountProxy& account = *GetProxy<AccountProxy>();
    account.SaveFirstLoginTime();
    account.UpdateAudio();
    GetProxy<WareHouseProxy>()->CheckItemExpired();
    // Looked up on each load, since the root belongs to the scene just loaded. The type is
    // qualified because the member of the same name hides it in this class.
    LoginRoot = Stage::Current().FindComponent<VeskGame::LoginRoot>();
    LoginRoot->Steup();
}

void LoginProxy::OpenPanelByReason(const ChangeSceneData& change) {
    // Such a reason is only logged, and the player still gets the menu.
    if (change.ChangeReason == SceneChangeReasonTypes::StartUp) {
        Log::Error(
            "NEVER HERE: 启动异常，游戏启动逻辑在 OnMainLoadDone 中应通过 SceneFrom == TableConsts.SceneTypes.Main "
            "处理");
    }
    OpenPanel(PanelId::Window_Login);
    // The menu has been opened by now, so the DLC window comes after it and not in its place.
    if (change.ChangeReason == SceneChangeReasonTypes::UnlockDLC) {
        OpenPanel(PanelId::Window_DLC);
    }
}

}  // namespace VeskGame

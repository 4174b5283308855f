/*
 * Chooses one offer button for the win window and carries out what it promises. Refresh draws a
 * new pair of picks only when BattleProxy's IsAdRefreshEnable is set, and then shows the
 * rewarded-ad pick or the interactive one, depending on whether an ad is ready. An ad button
 * reports through onAdStarted, and AdsResult tells by the pressed button which reward is due.
 * onDone is then called directly or handed to the dialog or notice that follows, so both callbacks
 * must be set before a button is used.
 */
#include "play/windows/WinOffers.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/DialogBase.h"
#include "core/ui/Notices.h"
#include "economy/items/SkinProxy.h"
#include "economy/items/WareHouseProxy.h"
#include "online/ads/AdsProxy.h"
#include "online/analytics/AnalyticsProxy.h"
#include "online/platform/ToolCrossPlatform.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/system/Clipboard.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

Ref<Object> AnyOf(const std::vector<Ref<Object>>& roots) {
    // An empty list gives null, so callers have to expect no pick.
    return roots.empty() ? nullptr : roots[Random::Shared().Below(static_cast<int>(roots.size()))];
}

}  // namespace

REGISTER_COMPONENT(WinOffers);

void WinOffers::Fields(FieldList& fields) {
    fields.Add("goAdRewardList", goAdRewardList);
    fields.Add("goInteractiveList", goInteractiveList);
    fields.Optional("goSkinBtnRoot", goSkinBtnRoot);
    fields.Optional("goSkinBtn", goSkinBtn);
    fields.Add("spriteSkin", spriteSkin);
    fields.Optional("labelSkinPrice", labelSkinPrice);
    fields.Optional("goGachaBtnRoot", goGachaBtnRoot);
    fields.Optional("goGachaBtn", goGachaBtn);
    fields.Optional("goLotteryBtn", goLotteryBtn);
    fields.Optional("goFollowBtn", goFollowBtn);
    fields.Optional("goShareBtn", goShareBtn);
    fields.Optional("goShareRoutineBtn", goShareRoutineBtn);
    fields.Optional("goShareTip", goShareTip);
}

void WinOffers::OnBegin() {
    WidgetBase::OnBegin();
    BindAdButton(goSkinBtn, "win_btn_skin");
    BindAdButton(goGachaBtn, "win_btn_gacha");
    BindAdButton(goLotteryBtn, "win_btn_lottery");
    OnClick(goFollowBtn, this, &WinOffers::Follow);
    OnClick(goShareBtn, this, [this] { Share("win_btn_share"); });
    OnClick(goShareRoutineBtn, this, [this] { Share("win_btn_share_routine"); });
}

void WinOffers::Refresh() {
    RandomInteractiveBtns();
    RefreshInteractiveBtns();
    SetActive(goShareTip, false);
}

void WinOffers::RandomInteractiveBtns() {
    // Reads the flag and clears it in one step, so one set flag gives one draw. Later refreshes
    // keep the current picks, and the offer does not change under the player's hands.
    if (!std::exchange(GetProxy<BattleProxy>()->IsAdRefreshEnable, false)) {
        return;
    }
    CurrentAdRewardBtn = AnyOf(goAdRewardList);
    // The root is optional and may be null; without the first test, an empty pick would equal it
    // and be taken for the skin offer.
    if (CurrentAdRewardBtn && CurrentAdRewardBtn == goSkinBtnRoot) {
        OfferSkin();
    }
    CurrentInteractiveBtn = AnyOf(goInteractiveList);
}

void WinOffers::OfferSkin() {
    CurrentSkin = GetProxy<SkinProxy>()->GetRandomSkinLocked();
    if (CurrentSkin) {
        spriteSkin->SetSpriteName(CurrentSkin->ItemId);
        SetText(labelSkinPrice, NumberText(CurrentSkin->Price));
    } else {
        // With no locked skin to offer, the gacha button takes the place of the skin button.
        CurrentAdRewardBtn = goGachaBtnRoot;
    }
}

void WinOffers::RefreshInteractiveBtns() {
    const bool isAdReady = GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
    // Both picks are kept, so when an ad becomes ready or stops being so, the next refresh can
    // change over without a new draw.
    const Ref<Object> chosen = isAdReady ? CurrentAdRewardBtn : CurrentInteractiveBtn;
    for (const auto* roots : {&goAdRewardList, &goInteractiveList}) {
        for (const Ref<Object>& root : *roots) {
            // Going through both lists hides whatever an earlier refresh had shown.
            root->SetActive(root == chosen);
        }
    }
}

void WinOffers::BindAdButton(const Ref<Object>& button, const char* event) {
    OnClick(button, this, [this, event](Object& pressed) {
        AnalyticsProxy::LogEvent(event);
        onAdStarted();
        // The pressed button travels with the ad data and comes back as the Sender that AdsResult
        // compares.
        GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(pressed),
                                      Bind(this, &WinOffers::AdsResult));
    });
}

void WinOffers::AdsResult(const AdsItemBase& ad) {
    // Set whatever the outcome and before onDone can run, so that the refresh that follows draws
    // new offers even after an ad that was broken off.
    GetProxy<BattleProxy>()->IsAdRefreshEnable = true;
    if (!ad.IsFinished()) {
        onDone();
        return;
    }
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
    const Ref<Object> sender = ad.Bonus.Sender;
    // The buttons are optional, so a null sender would equal a missing one; testing the sender
    // first rules that out.
    if (sender && sender == goSkinBtn) {
        RentSkin();
    } else if (sender && sender == goGachaBtn) {
        // The dialog is given onDone, which puts off the refresh until the dialog calls it.
        OpenDialog(PanelId::Dialog_Gacha, BasePanelData::Create(onDone));
    } else if (sender && sender == goLotteryBtn) {
        OpenDialog(PanelId::Dialog_Lottery, BasePanelData::Create(onDone));
    } else {
        Log::Warning("未知奖励错误！{}", sender ? sender->name : "");
    }
}

void WinOffers::RentSkin() {
    if (!CurrentSkin) {
        Log::Error("皮肤为空错误！");
        onDone();
        return;
    }
    Log::Warning("获得皮肤！{}", CurrentSkin->ItemId);
    // The rental is set before the transaction, because AddItem is given this same object.
    CurrentSkin->Rent1Day();
    const bool isRented = SaveDB().Transaction([this] {
        WareHouseProxy& wareHouse = *GetProxy<WareHouseProxy>();
        // Adding and equipping share one transaction, so the skin is not kept without being
        // equipped. GetSkin is evaluated only after AddItem has succeeded, and so looks the skin
        // up in a warehouse that has already received it.
        return GetProxy<AccountProxy>()->AddItem(*CurrentSkin, AccountProxy::Reason::Reward) &&
               wareHouse.EquipItem(wareHouse.GetSkin(CurrentSkin->ItemId));
    });
    if (isRented) {
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_RewardSkin), onDone);
    } else {
        // A failure also hands on onDone, so the window is not left waiting for its refresh.
        ShowNotSavedNotice(onDone);
    }
}

void WinOffers::Follow() {
    AnalyticsProxy::LogEvent("win_btn_follow");
    // A write that fails does not keep the page from opening.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeGoFb());
    OpenUrl(Settings().FacebookUrl);
}

void WinOffers::Share(const char* event) {
    AnalyticsProxy::LogEvent(event);
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddShareCount());
    const std::string text = Settings().ShareText + Settings().AppRateUrl;
    // The platform's share call and the clipboard get the same text, and the tip shows only if the
    // copy succeeded. The next Refresh hides it again.
    ToolCrossPlatform::Instance()->ShareText(Settings().GameName, Settings().GameName, text);
    // A desktop has no share sheet, so there the clipboard is all that the player sees of it.
    SetActive(goShareTip, CopyToClipboard(text));
}

}  // namespace VeskGame

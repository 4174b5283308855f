/*
 * Shows the outcome of a rewarded video. OnShow does the one-off work: it reads the record the
 * dialog was opened with, adds the item to the account and picks the reward panel or the no-reward
 * panel. Refresh and the ads-changed message both run RefreshAds, which changes nothing but the
 * choice between the two dismiss panels, so they can repeat without granting again.
 */
#include "online/ads/DialogAdsRewarded.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/ItemIds.h"
#include "core/events/MessageBus.h"
#include "online/ads/AdsProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogAdsRewarded);

void DialogAdsRewarded::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("goPanelRewardDiamond", goPanelRewardDiamond);
    fields.Optional("goPanelNoReward", goPanelNoReward);
    fields.Add("spriteCurrency", spriteCurrency);
    fields.Add("labelAmount", labelAmount);
    fields.Add("goPanelDismiss", goPanelDismiss);
    fields.Add("goPanelDismissAgain", goPanelDismissAgain);
    fields.Optional("goBtnDismiss1", goBtnDismiss1);
    fields.Optional("goBtnDismiss2", goBtnDismiss2);
    fields.Optional("goBtnAgain", goBtnAgain);
}

void DialogAdsRewarded::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnDismiss1, this, &DialogAdsRewarded::BackToPrevPanel);
    OnClick(goBtnDismiss2, this, &DialogAdsRewarded::BackToPrevPanel);
    OnClick(goBtnAgain, this, &DialogAdsRewarded::OnBtnAgainClick);
    AddAction(AppActionId::THIRD_REWARD_ADS_CHANGED, this, &DialogAdsRewarded::OnAdsChanged);
}

// The grant belongs to the showing, so that no refresh can repeat it.
void DialogAdsRewarded::OnShow() {
    // This text stays when nothing is granted, because DrawGoodsReward writes the label only after
    // the item was added.
    labelAmount->SetText("+0");
    const auto* record = DataAs<WidgetAdRewardData>();
    const bool isGranted = record && DrawGoodsReward(*record);
    goPanelRewardDiamond->SetActive(isGranted);
    SetActive(goPanelNoReward, !isGranted);
    if (isGranted) {
        // Sent after the account has changed, so a listener that reads the balance finds the
        // reward in it.
        SendAction(AppActionId::THIRD_REWARD_ADS_DRAW_DONE, *record);
    }
}

bool DialogAdsRewarded::DrawGoodsReward(const WidgetAdRewardData& record) {
    // The test for a bonus must come first, since AddItem gets the dereferenced value. A missing
    // bonus and a refused AddItem end the same way, with icon and amount untouched.
    if (!record.BonusRO || !GetProxy<AccountProxy>()->AddItem(*record.BonusRO, AccountProxy::Reason::Reward)) {
        return false;
    }
    spriteCurrency->SetSpriteName(GetItemPreview(record.BonusRO->ItemId));
    labelAmount->SetText("+" + NumberText(record.BonusRO->Num));
    return true;
}

void DialogAdsRewarded::RefreshAds() {
    const auto* record = DataAs<WidgetAdRewardData>();
    // Both the record and the ad must agree: a record that allows another video still gets the
    // plain dismiss panel while no ad is ready. The two panels get opposite values, so one of them
    // is active at a time.
    const bool offersAnother =
        record && record->PlayAgainEnable && GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
    goPanelDismissAgain->SetActive(offersAnother);
    goPanelDismiss->SetActive(!offersAnother);
}

void DialogAdsRewarded::OnBtnAgainClick() {
    BackToPrevPanel();
    GetProxy<AdsProxy>()->ShowAdsAgain(AdsProxy::PlaceTypes::Reward);
}

}  // namespace VeskGame

/*
 * Ties a button to a rewarded video and its result dialog. A click passes the bonus record and the
 * result callback to AdsProxy; when the callback runs, it opens the reward dialog, with the record
 * after a finished video and without it otherwise. The coins are granted by that dialog, not here.
 */
#include "online/ads/WidgetRewardAdBtn.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/sql/Connection.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "online/ads/AdsProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRewardAdBtn);

void WidgetRewardAdBtn::Fields(FieldList& fields) {
    fields.Optional("goBtnAds", goBtnAds);
    fields.Optional("goTipNew", goTipNew);
    fields.Optional("goTipNone", goTipNone);
    fields.Add("adsRewardCoin", adsRewardCoin);
}

void WidgetRewardAdBtn::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnAds, this, &WidgetRewardAdBtn::OnBtnAdsClick);
    AddAction(AppActionId::THIRD_REWARD_ADS_CHANGED, this, &WidgetRewardAdBtn::OnThirdAdsChanged);
    Setup();
    Refresh();
}

void WidgetRewardAdBtn::Setup() {
    // Values set from outside before OnBegin are kept, so another component can replace the coin
    // bonus, the callback or both.
    if (!Bonus) {
        Bonus = AdsProxy::GenAdRewardCoinData(Owner(), adsRewardCoin);
    }
    if (!AdsResultCallback) {
        AdsResultCallback = Bind(this, &WidgetRewardAdBtn::AdsResultCoin);
    }
}

void WidgetRewardAdBtn::RefreshThirdAds() {
    const bool isReady = GetProxy<AdsProxy>()->IsEnablePopupAds(AdsPlace);
    SetActive(goTipNew, isReady);
    SetActive(goTipNone, !isReady);
}

void WidgetRewardAdBtn::OnBtnAdsClick() {
    auto* ads = GetProxy<AdsProxy>();
    // Readiness is asked again on the click, since the tips show the state of the last refresh.
    // Setup has filled Bonus by then, so value() finds a record.
    if (ads->IsEnablePopupAds(AdsPlace)) {
        ads->ShowAds(AdsPlace, Bonus.value(), AdsResultCallback);
    } else {
        ShowNotice(ToolLang::GetMsg("LANG_AdNotReady"));
    }
}

void WidgetRewardAdBtn::AdsResultCoin(AdsItemBase& ad) {
    if (ad.IsFinished()) {
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
        OpenDialog(PanelId::Dialog_AdsRewarded, ad.Bonus);
    } else {
        // Opened without a record, the dialog grants nothing and shows its no-reward panel.
        OpenDialog(PanelId::Dialog_AdsRewarded);
    }
}

}  // namespace VeskGame

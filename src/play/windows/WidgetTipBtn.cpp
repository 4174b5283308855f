/*
 * Handles the hint button from its display to its payment. A tap spends a held hint; with none
 * left, it opens a dialog for DLC levels and starts a rewarded ad for the others. RefreshTip
 * redraws the count and the glow, and the tap and ad handlers call it after they change the hints
 * held. The tip itself is shown by BattleProxy.
 */
#include "play/windows/WidgetTipBtn.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"
#include "core/ui/UIController.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/tutorial/TutorialProxy.h"
#include "runtime/animation/Tween.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

bool IsTipShown() {
    return GetProxy<BattleProxy>()->ModeTip->IsInTip;
}

bool IsVideoReady() {
    return GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
}

}  // namespace

REGISTER_COMPONENT(WidgetTipBtn);

void WidgetTipBtn::Fields(FieldList& fields) {
    fields.Add("tipGateType", tipGateType);
    fields.Add("goBtnTip", goBtnTip);
    fields.Add("labelTipCount", labelTipCount);
    fields.Add("goTipNumType", goTipNumType);
    fields.Add("goTipAdsType", goTipAdsType);
    fields.Optional("goTutorialTip", goTutorialTip);
    fields.Optional("spriteTutorialTip", spriteTutorialTip);
}

void WidgetTipBtn::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnTip, this, &WidgetTipBtn::OnBtnTipClick);
}

void WidgetTipBtn::RefreshTip() {
    const int hints = HintsHeld();
    labelTipCount->SetText(NumberText(hints));
    goTipNumType->SetActive(hints > 0);
    goTipAdsType->SetActive(hints <= 0);

    // The glow needs enough failed tries, no tip on show and an ad that is ready, even when the
    // player still holds hints.
    const bool isGlowing =
        GetProxy<TutorialProxy>()->TipFailCount >= Settings().TutorialTipAfterFail && !IsTipShown() && IsVideoReady();
    SetActive(goTutorialTip, isGlowing);
    if (spriteTutorialTip) {
        spriteTutorialTip->SetEnabled(isGlowing);
    }
}

void WidgetTipBtn::OnBtnTipClick() {
    // The failed tries are reset before the refresh, so that the glow is judged by the new count.
    GetProxy<TutorialProxy>()->ResetTipFail();
    RefreshTip();
    if (HintsHeld() > 0) {
        // While a tip is on show, a further tap costs nothing.
        if (IsTipShown()) {
            return;
        }
        // The hint is paid for before the tip appears, so a payment that fails shows a notice and
        // no tip.
        if (!GetProxy<AccountProxy>()->CostHint(tipGateType, 1)) {
            ShowNotSavedNotice();
            return;
        }
        RefreshTip();
        GetProxy<BattleProxy>()->ShowTip();
    } else if (tipGateType == TableConsts::GateTypes::DLC) {
        OpenDialog(PanelId::Dialog_GoldHintAD);
    } else if (IsVideoReady()) {
        // With no hint held and no ad ready, the tap does nothing beyond the refresh above.
        GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(Owner()),
                                      Bind(this, &WidgetTipBtn::AdsResultShowTip));
    }
}

void WidgetTipBtn::AdsResultShowTip(const AdsItemBase& ad) {
    if (!ad.IsFinished()) {
        return;
    }
    AccountProxy& account = *GetProxy<AccountProxy>();
    // The watch count may be lost when the write fails; the reward below does not depend on it.
    Sql::MayGoUnwritten(account.AddWatchTimes());
    // If a tip is already on show when the ad ends, the reward is kept as a hint for later.
    // Otherwise it is used at once, and the number of hints held stays as it was.
    if (IsTipShown()) {
        if (!account.AddHint(tipGateType, 1)) {
            ShowNotSavedNotice();
        }
        RefreshTip();
    } else {
        GetProxy<BattleProxy>()->ShowTip();
    }
}

int WidgetTipBtn::HintsHeld() const {
    const auto account = GetProxy<AccountProxy>()->Account();
    // A missing account counts as no hints, so the button then shows its ad form.
    return account ? AccountProxy::GetHint(*account, tipGateType) : 0;
}

}  // namespace VeskGame

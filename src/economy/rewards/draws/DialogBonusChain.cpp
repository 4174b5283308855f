/*
 * Runs a double-or-claim offer. Each finished ad raises CurrTimes, and Refresh redraws the amount,
 * the bar and the buttons from it. The claim button pays what GetBonusCoin gives at that moment,
 * and closes the dialog only once the coins are paid.
 */
#include "economy/rewards/draws/DialogBonusChain.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/Fades.h"
#include "economy/rewards/Claims.h"
#include "online/ads/AdsProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogBonusChain);

void DialogBonusChain::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("labelCoin", labelCoin);
    fields.Add("progressCoin", progressCoin);
    fields.Add("goBtnDouble", goBtnDouble);
    fields.Add("goBtnClaim", goBtnClaim);
}

void DialogBonusChain::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnDouble, this, &DialogBonusChain::OnBtnDoubleClick);
    OnClick(goBtnClaim, this, &DialogBonusChain::OnBtnClaimClick);
}

// Doubles by shifting, and adds ExtraCoin only at the last step. With a base of 10 and an extra of
// 50, no ad gives 10, three give 10 << 3 = 80, and five give 320 + 50 = 370.
int DialogBonusChain::GetBonusCoin() const {
    return (BaseCoin << CurrTimes) + (CurrTimes >= MaxTimes ? ExtraCoin : 0);
}

void DialogBonusChain::Reset() {
    CurrTimes = 0;
    IsClaimed = false;
    BaseCoin = Settings().BonusChainBaseCoin;
    ExtraCoin = Settings().BonusChainExtraCoin;
}

void DialogBonusChain::RefreshUI() {
    labelCoin->SetText(NumberText(GetBonusCoin()));
    // Counts the starting amount as a step, so the bar runs from 1/6 before the first ad to 6/6
    // after the fifth.
    progressCoin->SetValue(static_cast<float>(CurrTimes + 1) / (MaxTimes + 1));
    goBtnDouble->SetActive(CurrTimes < MaxTimes &&
                           GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward));
    // Must come before the SetActive below, since the tween is replayed only when the button is
    // about to appear.
    if (!IsClaimed && !goBtnClaim->IsActive()) {
        ReplayTween(goBtnClaim);
    }
    goBtnClaim->SetActive(!IsClaimed);
}

void DialogBonusChain::OnBtnDoubleClick() {
    GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(Owner()),
                                  Bind(this, &DialogBonusChain::AdsResultShowTip));
}

void DialogBonusChain::AdsResultShowTip(const AdsItemBase& ad) {
    if (ad.IsFinished()) {
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
        CurrTimes = std::min(CurrTimes + 1, MaxTimes);
        Refresh();
    }
}

void DialogBonusChain::OnBtnClaimClick() {
    // A chain lives only in this dialog, so there is nothing to mark in the save.
    IsClaimed = Claim(
        {{TableConsts::Item_Id_Coin, GetBonusCoin()}}, [] { return true; }, [] { return true; });
    Refresh();
    // A chain that could not be paid stays, with what its ads have earned, for another try.
    if (IsClaimed) {
        BackToPrevPanel();
    }
}

}  // namespace VeskGame

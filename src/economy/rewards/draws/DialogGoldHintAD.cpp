/*
 * Lets the player trade watched ads for a gold hint, with the count kept in the account and not in
 * the dialog. A finished ad adds to the stored count, and Refresh reads it back for the label, the
 * bar and the buttons. Once the count reaches GoldHintWatchADCount the hint can be claimed, and a
 * successful claim closes the dialog.
 */
#include "economy/rewards/draws/DialogGoldHintAD.h"

#include <fmt/format.h>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GlobalVariables.h"
#include "economy/rewards/Claims.h"
#include "online/ads/AdsProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogGoldHintAD);

void DialogGoldHintAD::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("labelPower", labelPower);
    fields.Add("progressPower", progressPower);
    fields.Add("goBtnWatchAD", goBtnWatchAD);
    fields.Add("goBtnClaim", goBtnClaim);
}

void DialogGoldHintAD::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnWatchAD, this, &DialogGoldHintAD::OnBtnWatchADClick);
    OnClick(goBtnClaim, this, &DialogGoldHintAD::OnBtnClaimClick);
}

void DialogGoldHintAD::RefreshUI() {
    const int need = Settings().GoldHintWatchADCount;
    const int have = GetProxy<AccountProxy>()->Account().value().GoldHintWatchAD;
    labelPower->SetText(NumberText(have) + "/" + NumberText(need));
    progressPower->SetValue(static_cast<float>(have) / static_cast<float>(need));
    // Below the goal only the ad button can show, and from the goal on only the claim button. With
    // a goal of 5, a count of 4 offers an ad if one is enabled, or else no button at all.
    goBtnWatchAD->SetActive(have < need && GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward));
    goBtnClaim->SetActive(have >= need);
}

void DialogGoldHintAD::OnBtnWatchADClick() {
    GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(Owner()),
                                  Bind(this, &DialogGoldHintAD::AdsResultPower));
}

void DialogGoldHintAD::AdsResultPower(const AdsItemBase& ad) {
    if (ad.IsFinished()) {
        // The bar shows what the save holds, and the player is told when the ad did not count.
        if (!GetProxy<AccountProxy>()->AddGoldHintWatchTimes()) {
            ShowNotSavedNotice();
        }
        Refresh();
    }
}

void DialogGoldHintAD::OnBtnClaimClick() {
    AccountProxy& account = *GetProxy<AccountProxy>();
    // Reads the account again when it is called, so the claim rests on the stored count and not on
    // a button drawn earlier. A missing account counts as not charged.
    const auto isCharged = [&account] {
        const auto stored = account.Account();
        return stored && stored->GoldHintWatchAD >= Settings().GoldHintWatchADCount;
    };
    const bool isClaimed =
        Claim({{TableConsts::Item_Id_GoldHint, 1}}, isCharged, [&account] { return account.CostGoldHintWatchTimes(); });
    Refresh();
    // The charge stays for another try when the claim could not be written.
    if (isClaimed) {
        BackToPrevPanel();
    }
}

}  // namespace VeskGame

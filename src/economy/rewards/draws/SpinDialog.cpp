/*
 * Runs one spin from the choice of prize to its payment, while the derived dialogs supply the
 * slots and the animation. Spin resets, picks CurrentItem and calls PlaySpin; the animation ends
 * in OnSpinFinished, which pays the prize and moves the state to RotateDone. RefreshUI derives the
 * visible buttons from the state, so Refresh has to follow a change of it. CurrentItem is shared
 * by these steps and is null until a prize is picked.
 */
#include "economy/rewards/draws/SpinDialog.h"

#include <array>
#include <cmath>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GlobalVariables.h"
#include "core/common/ItemIds.h"
#include "core/data/sql/Connection.h"
#include "core/ui/Fades.h"
#include "online/ads/AdsProxy.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

void SpinDialog::Fields(FieldList& fields) {
    fields.Add("goRootSpin", goRootSpin);
    fields.Add("goRootAgain", goRootAgain);
    fields.Add("goRootClose", goRootClose);
    fields.Optional("goRootPrize", goRootPrize);
    fields.Add("goBtnSpin", goBtnSpin);
    fields.Add("goBtnAgain", goBtnAgain);
    fields.Add("goBtnSkip", goBtnSkip);
    fields.Add("goBtnClose", goBtnClose);
    fields.Add("spriteRewardType", spriteRewardType);
    fields.Add("labelRewardAmount", labelRewardAmount);
}

void SpinDialog::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnSpin, this, &SpinDialog::Spin);
    OnClick(goBtnAgain, this, &SpinDialog::OnBtnAgainClick);
    OnClick(goBtnSkip, this, &SpinDialog::BackToPrevPanel);
    OnClick(goBtnClose, this, &SpinDialog::BackToPrevPanel);
}

void SpinDialog::OnClose() {
    if (const auto* data = DataAs<BasePanelData>()) {
        data->CloseCallBack();
    }
}

// Walks the running total of the weights until it reaches the drawn number. With weights 1, 3 and
// 6 the draw is from 0 to 10, and 3.5 lies above 1 but not above 4, so the second slot wins. If no
// total reaches the number, the slots are equally likely.
PrizeSlot* SpinDialog::CalculateBestLottery() const {
    const std::vector<PrizeSlot*> slots = Slots();
    float sum = 0;
    for (const PrizeSlot* slot : slots) {
        sum += slot->hitRate;
    }
    const float drawn = Random::Shared().Range(0, sum);
    float total = 0;
    for (PrizeSlot* slot : slots) {
        total += slot->hitRate;
        if (drawn <= total) {
            return slot;
        }
    }
    return slots.empty() ? nullptr : slots[Random::Shared().Below(static_cast<int>(slots.size()))];
}

int SpinDialog::GetRewardAmount() const {
    const int amount = CurrentItem->itemAmount;
    if (!IsCoin(CurrentItem->itemId) || !GetProxy<AccountProxy>()->Account().value().IsSubscriptionBool()) {
        return amount;
    }
    // This rounds an exact half to the even number.
    return amount + static_cast<int>(std::nearbyint(Settings().SubscriptionBonus * static_cast<float>(amount)));
}

void SpinDialog::Reset() {
    SetState(SpinStates::Ready);
    CurrentItem = nullptr;
}

// The failure path names SpinDialog::Reset, which skips the derived override; in DialogGacha that
// override would stop the very routine this call comes from.
void SpinDialog::OnSpinFinished() {
    if (!DrawReward()) {
        // Nothing was won, so the spin may be tried again.
        SpinDialog::Reset();
        Refresh();
        ShowNotSavedNotice();
        return;
    }
    SetState(SpinStates::RotateDone);
    Refresh();
}

void SpinDialog::SetState(SpinStates next) {
    // Indexed by the value of SpinStates, so the order must match the enum.
    constexpr std::array lines{"未知旋转状态！", "等待旋转", "旋转中...", "旋转完成！"};
    state = next;
    Log::Info("{}{}", words.state, lines.at(static_cast<size_t>(state)));
}

void SpinDialog::RefreshUI() {
    spriteRewardType->SetSpriteName(CurrentItem ? CurrentItem->itemId : TableConsts::Item_Id_Coin);
    labelRewardAmount->SetText(NumberText(CurrentItem ? GetRewardAmount() : 0));
    if (state == SpinStates::Unknown) {
        Log::Error("{}未知旋转状态错误！{}", words.error, NameOf(state));
        return;
    }
    const bool isDone = state == SpinStates::RotateDone;
    const bool offersAgain = isDone && GetProxy<AdsProxy>()->IsEnablePopupAds(AdsProxy::PlaceTypes::Reward);
    goRootSpin->SetActive(state == SpinStates::Ready);
    goRootAgain->SetActive(offersAgain);
    // Once the spin is done, exactly one of the again and close roots shows.
    goRootClose->SetActive(isDone && !offersAgain);
    SetActive(goRootPrize, isDone);
    if (offersAgain) {
        ReplayTween(goBtnSkip);
    }
}

void SpinDialog::Spin() {
    Reset();
    SetState(SpinStates::Rotating);
    // Drawn while CurrentItem is still null, so the prize is not given away before the animation.
    Refresh();
    CurrentItem = CalculateBestLottery();
    if (CurrentItem) {
        PlaySpin();
    } else {
        // With no slots there is nothing to animate, and DrawReward lets the spin finish without a
        // payment.
        OnSpinFinished();
    }
}

bool SpinDialog::DrawReward() {
    if (!CurrentItem) {
        Log::Info("{}没有奖品可领取", words.prize);
        return true;
    }
    return GetProxy<AccountProxy>()->AddItem(CurrentItem->itemId, GetRewardAmount(), AccountProxy::Reason::Reward);
}

void SpinDialog::OnBtnAgainClick() {
    GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(goBtnAgain),
                                  Bind(this, &SpinDialog::AdsResultShowTip));
}

void SpinDialog::AdsResultShowTip(const AdsItemBase& ad) {
    if (ad.IsFinished()) {
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
        Spin();
    } else {
        Reset();
        Refresh();
    }
}

}  // namespace VeskGame

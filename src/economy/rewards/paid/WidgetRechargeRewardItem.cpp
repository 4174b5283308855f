/*
 * Shows one purchase reward tier and lets the player claim it or go on to buy. Creation, a refresh
 * and the recharge message all lead to RefreshBonus, which reads the tier and its claim state from
 * RechargeProxy again, so the widget keeps no copy of either.
 */
#include "economy/rewards/paid/WidgetRechargeRewardItem.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/ui/UIController.h"
#include "economy/rewards/Claims.h"
#include "economy/rewards/paid/RechargeProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRechargeRewardItem);

void WidgetRechargeRewardItem::Fields(FieldList& fields) {
    fields.Add("rewardId", rewardId);
    fields.Add("goDrawBtnEnable", goDrawBtnEnable);
    fields.Add("goBuyBtn", goBuyBtn);
    fields.Optional("labelDrawPrice", labelDrawPrice);
    fields.Add("items", items);
}

void WidgetRechargeRewardItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goDrawBtnEnable, this, &WidgetRechargeRewardItem::OnBtnDrawClick);
    OnClick(goBuyBtn, this, &WidgetRechargeRewardItem::OnBtnBuyClick);
    AddAction(AppActionId::RECHARGE_CHANGED, this, &WidgetRechargeRewardItem::OnRechargeChanged);
}

void WidgetRechargeRewardItem::RefreshBonus() {
    const RechargeProxy& recharge = *GetProxy<RechargeProxy>();
    const auto tier = recharge.GetBonusRO(rewardId);
    // The id comes from the scene fields, so it may name a tier that the config does not have.
    if (!tier) {
        Hide();
        return;
    }
    // A tier not yet reached shows the buy button, and one reached but unclaimed the draw button.
    // Once it is claimed both are off.
    goBuyBtn->SetActive(!RechargeProxy::IsReached(*tier));
    goDrawBtnEnable->SetActive(recharge.IsDrawEnable(*tier));
    SetText(labelDrawPrice, DollarsText(tier->DrawPrice));
    WidgetRewardItem::ShowAll(items, tier->Rewards());
}

void WidgetRechargeRewardItem::OnBtnDrawClick() {
    RechargeProxy& recharge = *GetProxy<RechargeProxy>();
    const auto tier = recharge.GetBonusRO(rewardId);
    if (!tier) {
        return;
    }
    // The test is handed over as a function, so it reads the claim state when it is called and not
    // when the button was drawn.
    ClaimWithNotice(
        tier->Rewards(), [&] { return recharge.IsDrawEnable(*tier); }, [&] { return recharge.DrawReward(rewardId); });
    RefreshBonus();
}

void WidgetRechargeRewardItem::OnBtnBuyClick() {
    OpenPanel(PanelId::Window_BuyResource);
}

}  // namespace VeskGame

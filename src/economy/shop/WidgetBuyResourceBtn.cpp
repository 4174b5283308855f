/*
 * Resolves one of two pay point ids to a table row and sends that row to the shop on a click.
 * Refresh makes the choice and keeps it in CurrentItemData, so a click buys what the last refresh
 * chose. Code that changes the ids must therefore call Refresh before the next click.
 */
#include "economy/shop/WidgetBuyResourceBtn.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/shop/ShopProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetBuyResourceBtn);

void WidgetBuyResourceBtn::Fields(FieldList& fields) {
    fields.Add("payPoint", payPoint);
    fields.Add("payPointDiscount", payPointDiscount);
    fields.Add("goPriceList", goPriceList);
    fields.Add("goPriceDiscountList", goPriceDiscountList);
    fields.Add("goBtnBuy", goBtnBuy);
}

void WidgetBuyResourceBtn::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnBuy, this, &WidgetBuyResourceBtn::OnBtnBuyClick);
    AddAction(AppActionId::PAY_DONE, this, &WidgetBuyResourceBtn::OnPayDone);
}

void WidgetBuyResourceBtn::Refresh() {
    // Without an id everything stays as it is, CurrentItemData included.
    if (payPoint.empty()) {
        return;
    }
    const AccountProxy& account = *GetProxy<AccountProxy>();
    // Both the account's discount and a twin are needed. With "1201" and "1211" a discounted
    // account gets "1211"; with an empty twin it gets "1201" and sees the normal prices.
    const bool isDiscounted = account.IsSubscriptionDiscount() && !payPointDiscount.empty();
    CurrentItemData = GetProxy<ShopProxy>()->GetItemByPayPoint(isDiscounted ? payPointDiscount : payPoint);
    for (const Ref<Object>& price : goPriceList) {
        price->SetActive(!isDiscounted);
    }
    for (const Ref<Object>& price : goPriceDiscountList) {
        price->SetActive(isDiscounted);
    }
    if (CurrentItemData && CurrentItemData->IsLimitOfferBool() && account.HasBuy(CurrentItemData->Id)) {
        Hide();
    }
}

void WidgetBuyResourceBtn::OnBtnBuyClick() {
    // Empty until a Refresh has found a row for the chosen id.
    if (CurrentItemData) {
        GetProxy<ShopProxy>()->Pay(*CurrentItemData);
    } else {
        Log::Error("计费点信息尚未设定错误！{}", payPoint);
    }
}

void WidgetBuyResourceBtn::OnPayDone() {
    if (IsLive()) {
        Refresh();
    }
}

}  // namespace VeskGame

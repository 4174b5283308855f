/*
 * Shows whether the month card runs, how many days are left and what it gives, and starts its
 * purchase or the claim of the day. The dialog keeps no card state: Refresh asks MonthCardProxy
 * for everything, so it can be called at any time after the fields are bound.
 */
#include "economy/rewards/paid/DialogMonthCard.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

constexpr auto Month = MonthCardProxy::Type::Month;

}  // namespace

REGISTER_COMPONENT(DialogMonthCard);

void DialogMonthCard::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("goIsMonthCard", goIsMonthCard);
    fields.Add("goNoMonthCard", goNoMonthCard);
    fields.Add("goBtnBuy1", goBtnBuy1);
    fields.Add("goBtnBuy2", goBtnBuy2);
    fields.Add("goBtnDraw", goBtnDraw);
    fields.Add("labelLeft", labelLeft);
    fields.Add("items", items);
}

void DialogMonthCard::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnBuy1, this, &DialogMonthCard::OnBtnBuyClicked);
    OnClick(goBtnBuy2, this, &DialogMonthCard::OnBtnBuyClicked);
    OnClick(goBtnDraw, this, &DialogMonthCard::OnBtnDrawClicked);
    AddAction(AppActionId::RECHARGE_CHANGED, this, &DialogMonthCard::OnRechargeChanged);
}

void DialogMonthCard::Refresh() {
    const MonthCardProxy& cards = *GetProxy<MonthCardProxy>();
    goIsMonthCard->SetActive(cards.IsMonthCardVip(Month));
    goNoMonthCard->SetActive(!cards.IsMonthCardVip(Month));
    // Buying and holding a card do not exclude each other: near its end a running card can be
    // renewed, and then the days left and the buy buttons show together.
    goBtnBuy1->SetActive(cards.IsBuyEnable(Month));
    goBtnBuy2->SetActive(cards.IsBuyEnable(Month));
    goBtnDraw->SetActive(cards.IsDrawEnable(Month));
    labelLeft->SetText(NumberText(cards.LeftDay(Month)));
    // Without a configured card the items stay as they were.
    if (const auto card = cards.GetMonthCardRO(Month)) {
        WidgetRewardItem::ShowAll(items, card->Rewards());
    }
}

void DialogMonthCard::OnBtnBuyClicked() {
    ShopProxy& shop = *GetProxy<ShopProxy>();
    // The shop must have an item for this pay point, as value() throws otherwise.
    shop.Pay(shop.GetItemByPayPoint(MonthCardProxy::PayPointId).value());
}

void DialogMonthCard::OnBtnDrawClicked() {
    GetProxy<MonthCardProxy>()->DrawToday(Month);
    // The dialog listens for RECHARGE_CHANGED but not for the MONTH_CARD_CHANGED that a claim
    // sends, so it redraws itself here.
    Refresh();
}

}  // namespace VeskGame

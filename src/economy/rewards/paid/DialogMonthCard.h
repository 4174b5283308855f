/*
 * Declares the month card dialog, which redraws itself as a whole on a recharge and after a claim.
 */
#pragma once

#include <vector>

#include "core/ui/DialogBase.h"
#include "economy/rewards/paid/MonthCardProxy.h"

namespace VeskGame {

class Label;
class WidgetRewardItem;

/// Sells the month card, and hands out its reward of the day.
class DialogMonthCard : public DialogBase {
public:
    DialogMonthCard() : DialogBase(PanelId::Dialog_MonthCard) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnBtnBuyClicked();
    void OnBtnDrawClicked();
    void OnRechargeChanged() { Refresh(); }

    Ref<Object> goIsMonthCard;
    Ref<Object> goNoMonthCard;
    // Both buy buttons lead to the same purchase, and Refresh shows or hides them together.
    Ref<Object> goBtnBuy1;
    Ref<Object> goBtnBuy2;
    Ref<Object> goBtnDraw;
    Ref<Label> labelLeft;
    // Filled from the configured rewards of the card.
    std::vector<Ref<WidgetRewardItem>> items;
};

}  // namespace VeskGame

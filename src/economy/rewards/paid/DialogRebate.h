#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Label;

/// Sells the savings plan, advances it while it is open, and pays it out.
class DialogRebate : public DialogBase {
public:
    DialogRebate() : DialogBase(PanelId::Dialog_Rebate) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override { RefreshReward(); }
    void Refresh() override;

private:
    void RefreshReward();
    void RefreshBtn();
    void RefreshContent();
    void OnBuyBtnClicked();
    void OnDrawBtnClicked();
    void OnRebateCoinChanged() { RefreshBtn(); }

    Ref<Object> goIsRebate;
    Ref<Object> goNotRebate;
    Ref<Object> goBtnBuy;
    Ref<Object> goBtnDraw;
    Ref<Label> costAmountLabel;
    Ref<Label> drawAmountLabel;
    Ref<Label> coolDownLabel;
    Ref<Label> termsLabel;
};

}  // namespace VeskGame

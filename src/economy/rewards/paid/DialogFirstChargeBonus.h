#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Label;

/// Shows the sum of all purchases over the tiers that it unlocks.
class DialogFirstChargeBonus : public DialogBase {
public:
    DialogFirstChargeBonus() : DialogBase(PanelId::Dialog_FirstChargeBonus) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshLabel(); }

private:
    void RefreshLabel();
    void OnRechargeChanged() { RefreshLabel(); }

    Ref<Label> labelRecharge;
};

}  // namespace VeskGame

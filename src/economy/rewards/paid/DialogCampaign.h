#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Label;

/// Counts down the campaign, and leads to its bundles.
class DialogCampaign : public DialogBase {
public:
    DialogCampaign() : DialogBase(PanelId::Dialog_Campaign) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void RefreshShortTime() { Refresh(); }
    void OnBuyBtnClicked();

    Ref<Object> goBtnBuy;
    Ref<Label> coolDownLabel;
};

}  // namespace VeskGame

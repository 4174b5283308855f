/*
 * Declares a dialog with no counter of its own: its fields are only references to scene objects,
 * so Refresh must run after a change of the stored ad count for the buttons to follow it.
 */
#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class AdsItemBase;
class Label;
class ProgressBar;

/// Trades a number of rewarded ads for one gold hint.
class DialogGoldHintAD : public DialogBase {
public:
    DialogGoldHintAD() : DialogBase(PanelId::Dialog_GoldHintAD) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshUI(); }

private:
    void RefreshUI();
    void OnBtnWatchADClick();
    void AdsResultPower(const AdsItemBase& ad);
    void OnBtnClaimClick();

    Ref<Label> labelPower;
    Ref<ProgressBar> progressPower;
    Ref<Object> goBtnWatchAD;
    Ref<Object> goBtnClaim;
};

}  // namespace VeskGame

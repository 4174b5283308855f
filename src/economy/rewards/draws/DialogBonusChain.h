/*
 * Declares the offer's state, which is held in plain fields and not in the save. OnShow sets it
 * back to no ads and unclaimed, and takes the coin amounts from the settings again, so nothing
 * earned in an earlier showing carries over.
 */
#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class AdsItemBase;
class Label;
class ProgressBar;

/// Offers coins that double with each further rewarded ad, until the player claims them.
class DialogBonusChain : public DialogBase {
public:
    DialogBonusChain() : DialogBase(PanelId::Dialog_BonusChain) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override { Reset(); }
    void Refresh() override { RefreshUI(); }

    int GetBonusCoin() const;

private:
    static constexpr int MaxTimes = 5;

    void Reset();
    void RefreshUI();
    void OnBtnDoubleClick();
    void AdsResultShowTip(const AdsItemBase& ad);
    void OnBtnClaimClick();

    Ref<Label> labelCoin;
    Ref<ProgressBar> progressCoin;
    Ref<Object> goBtnDouble;
    Ref<Object> goBtnClaim;
    int BaseCoin = 0;
    int ExtraCoin = 0;
    int CurrTimes = 0;
    bool IsClaimed = false;
};

}  // namespace VeskGame

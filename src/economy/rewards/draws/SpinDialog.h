#pragma once

#include <vector>

#include "core/ui/DialogBase.h"
#include "economy/rewards/draws/PrizeSlots.h"

namespace VeskGame {

class AdsItemBase;

/// What the capsule machine and the wheel share: one spin, a weighted prize, and another spin for each rewarded ad.
class SpinDialog : public DialogBase {
public:
    enum class SpinStates { Unknown, Ready, Rotating, RotateDone };

    /// What the log calls the dialog: in its changes of state, in its missing prize, and before its error of state.
    struct LogWords {
        const char* state;
        const char* prize;
        const char* error;
    };

    SpinDialog(VeskGame::PanelId id, LogWords words) : DialogBase(id), words(words) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override { Reset(); }
    void OnClose() override;
    void Refresh() override { RefreshUI(); }

    /// Null when there are no slots.
    PrizeSlot* CalculateBestLottery() const;
    /// The prize's amount, with the subscriber's share of coins on top.
    int GetRewardAmount() const;

    Ref<PrizeSlot> CurrentItem;

protected:
    virtual std::vector<PrizeSlot*> Slots() const = 0;
    virtual void Reset();
    /// Shows `CurrentItem` being drawn, and ends with `OnSpinFinished`.
    virtual void PlaySpin() = 0;
    virtual void OnSpinFinished();

private:
    void SetState(SpinStates next);
    void RefreshUI();
    void Spin();
    /// False when the prize could not be written.
    [[nodiscard]] bool DrawReward();
    void OnBtnAgainClick();
    void AdsResultShowTip(const AdsItemBase& ad);

    const LogWords words;
    SpinStates state = SpinStates::Unknown;

    Ref<Object> goRootSpin;
    Ref<Object> goRootAgain;
    Ref<Object> goRootClose;
    Ref<Object> goRootPrize;
    Ref<Object> goBtnSpin;
    Ref<Object> goBtnAgain;
    Ref<Object> goBtnSkip;
    Ref<Object> goBtnClose;
    Ref<Sprite> spriteRewardType;
    Ref<Label> labelRewardAmount;
};

}  // namespace VeskGame

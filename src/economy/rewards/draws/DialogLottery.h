#pragma once

#include "economy/rewards/draws/SpinDialog.h"

namespace VeskGame {

class TweenRotation;

/// The prize wheel.
class DialogLottery : public SpinDialog {
public:
    DialogLottery() : SpinDialog(PanelId::Dialog_Lottery, {"轮盘", "转盘", "转盘"}) {}

    void Fields(FieldList& fields) override;

    /// The turn that brings the middle of the slot's sector under the pointer.
    float GetTargetAngle(const PrizeSlot& slot) const;

private:
    std::vector<PrizeSlot*> Slots() const override;
    void Reset() override;
    void PlaySpin() override;
    void OnSpinFinished() override;

    /// The effect that plays when it is shown.
    Ref<Object> particleSystem;
    Ref<TweenRotation> spinRotation;
    /// Counter-clockwise from the pointer.
    std::vector<Ref<WidgetLotteryItem>> lotteryItems;
};

}  // namespace VeskGame

#pragma once

#include "economy/rewards/draws/SpinDialog.h"
#include "runtime/scene/Routine.h"

namespace VeskGame {

/// The capsule machine.
class DialogGacha : public SpinDialog {
public:
    DialogGacha() : SpinDialog(PanelId::Dialog_Gacha, {"扭蛋", "扭蛋", ""}) {}

    void Fields(FieldList& fields) override;

private:
    std::vector<PrizeSlot*> Slots() const override;
    void Reset() override;
    void PlaySpin() override;
    Routine PlayOnce();

    Ref<Object> goRootballs;
    /// The capsule that rolls out. Its tweens are the draw's animation.
    Ref<WidgetGachaItem> hitRewardItem;
    Ref<RunningRoutine> draw;
};

}  // namespace VeskGame

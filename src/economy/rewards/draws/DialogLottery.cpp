/*
 * Turns the wheel to a prize that is already chosen. PlaySpin converts the slot's place in
 * lotteryItems into an angle and sets up one run of the rotation tween, whose end calls
 * OnSpinFinished to show the effect and pay the prize. The order of lotteryItems therefore has to
 * match the sectors in the picture.
 */
#include "economy/rewards/draws/DialogLottery.h"

#include <algorithm>

#include "runtime/animation/TweenRotation.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

// A whole number, so that the added turns leave the final angle as it is.
constexpr float FullTurns = 20;

}  // namespace

REGISTER_COMPONENT(DialogLottery);

void DialogLottery::Fields(FieldList& fields) {
    SpinDialog::Fields(fields);
    fields.Add("particleSystem", particleSystem);
    fields.Add("spinRotation", spinRotation);
    fields.Add("lotteryItems", lotteryItems);
}

// Aims at the sector's middle, hence the half. With 8 slots of 45 degrees, index 0 gives 360 -
// 22.5 = 337.5 and index 7 gives 360 - 337.5 = 22.5.
float DialogLottery::GetTargetAngle(const PrizeSlot& slot) const {
    const std::vector<PrizeSlot*> slots = Slots();
    if (slots.empty()) {
        Log::Error("转盘未设定奖励列表错误！");
        return 0;
    }
    const auto index = static_cast<float>(std::ranges::find(slots, &slot) - slots.begin());
    return 360 - 360 / static_cast<float>(slots.size()) * (index + 0.5f);
}

std::vector<PrizeSlot*> DialogLottery::Slots() const {
    std::vector<PrizeSlot*> slots;
    for (const Ref<WidgetLotteryItem>& item : lotteryItems) {
        slots.push_back(item.Get());
    }
    return slots;
}

void DialogLottery::Reset() {
    particleSystem->SetActive(false);
    spinRotation->ResetToBeginning();
    spinRotation->SetEnabled(false);
    SpinDialog::Reset();
}

void DialogLottery::PlaySpin() {
    const float angle = GetTargetAngle(*CurrentItem);
    Log::Info("转盘旋转目标位置 {} 角度={}", CurrentItem->itemAmount, angle);
    spinRotation->from = 0;
    spinRotation->to = angle + FullTurns * 360;
    spinRotation->style = TweenStyle::Once;
    spinRotation->onFinished.Set(Bind(this, &DialogLottery::OnSpinFinished));
    spinRotation->Restart();
    Audio::Play("Spin");
}

void DialogLottery::OnSpinFinished() {
    particleSystem->SetActive(true);
    SpinDialog::OnSpinFinished();
}

}  // namespace VeskGame

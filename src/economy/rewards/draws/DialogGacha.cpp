/*
 * Plays the capsule draw for a prize that SpinDialog has already chosen. PlaySpin copies that
 * prize onto the hit capsule and starts PlayOnce, which shows the capsule, waits for its tweens
 * and then ends the spin. The animation has no say in the result.
 */
#include "economy/rewards/draws/DialogGacha.h"

#include <algorithm>

#include "core/common/Hierarchy.h"
#include "core/ui/Fades.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogGacha);

void DialogGacha::Fields(FieldList& fields) {
    SpinDialog::Fields(fields);
    fields.Add("goRootballs", goRootballs);
    fields.Add("hitRewardItem", hitRewardItem);
}

std::vector<PrizeSlot*> DialogGacha::Slots() const {
    return GetAllChildRecursiveByType<PrizeSlot>(*goRootballs);
}

void DialogGacha::Reset() {
    SpinDialog::Reset();
    hitRewardItem->Hide();
    // A routine left running would still call OnSpinFinished after the reset.
    if (draw) {
        draw->Stop();
    }
}

void DialogGacha::PlaySpin() {
    hitRewardItem->CopyData(*CurrentItem);
    const auto* picture = hitRewardItem->Owner().GetComponent<Texture>();
    Log::Info("扭蛋获得奖励 {} {} {}", picture ? picture->SpriteName() : "", CurrentItem->itemId,
              CurrentItem->itemAmount);
    ReplayTween(goRootballs);
    draw = StartRoutine(*this, PlayOnce());
}

Routine DialogGacha::PlayOnce() {
    const auto isPlaying = [](const Component* component) {
        const auto* tween = dynamic_cast<const Tween*>(component);
        return tween && tween->IsPlaying();
    };
    hitRewardItem->Show();
    // Polls once a frame until no tween on the capsule is playing; if none plays at the start, the
    // spin ends at once.
    while (std::ranges::any_of(hitRewardItem->Owner().Components(), isPlaying)) {
        co_await NextFrame();
    }
    hitRewardItem->Hide();
    OnSpinFinished();
}

}  // namespace VeskGame

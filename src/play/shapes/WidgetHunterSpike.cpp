/*
 * Turns the touch of a spike into a failed level in two stages. The shape is marked as failed at
 * once, while the message goes out when the tween has finished; SetIsGotPrey joins the two by
 * calling RefresEfx.
 */
#include "play/shapes/WidgetHunterSpike.h"

#include "core/common/GlobalConsts.h"
#include "core/events/MessageBus.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/animation/Tween.h"
#include "runtime/base/Log.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetHunterSpike);

void WidgetHunterSpike::Fields(FieldList& fields) {
    WidgetHunterBase::Fields(fields);
    fields.Optional("hurtTweener", hurtTweener);
}

void WidgetHunterSpike::OnTriggerEnter(Collider& other) {
    if (IsSettled()) {
        return;
    }
    if (auto* spike = other.Owner().GetComponent<WidgetPreySpike>()) {
        Log::Info("碰到刺球,战斗失败！");
        WidgetShapeItem::MarkFailed(Owner());
        GotPrey = spike;
        // A second spike replaces GotPrey but does not restart the tween, because the flag is
        // already set.
        SetIsGotPrey(true);
    }
}

void WidgetHunterSpike::RefresEfx() {
    WidgetHunterBase::RefresEfx();
    if (hurtTweener && IsGotPrey) {
        hurtTweener->onFinished.Set(Bind(this, &WidgetHunterSpike::OnHurtFinished));
        hurtTweener->Restart();
    }
}

void WidgetHunterSpike::OnHurtFinished() {
    SendAction(AppActionId::BATLLE_HURT_CHANGED, GlobalConsts::BattleFailTypes::HurtChainsaw);
}

}  // namespace VeskGame

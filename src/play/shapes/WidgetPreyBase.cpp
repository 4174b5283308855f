/*
 * Turns shapes into things that are only overlapped, and keeps for each target the list of hunters
 * that hold it. Whether a target is held follows from that list alone, so whatever changes the
 * list must also refresh the effects.
 */
#include "play/shapes/WidgetPreyBase.h"

#include <algorithm>

#include "core/common/GlobalConsts.h"
#include "core/events/MessageBus.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetPreySpike);
REGISTER_COMPONENT(WidgetPreyTarget);

void WidgetPreyBase::Setup() {
    SetupCap();
    Refresh();
}

// A trigger reports overlaps without pushing back, and without a body no force moves the prey.
// WidgetShapeItem clears its own reference to the body after this.
void WidgetPreyBase::SetupCap() {
    if (auto* collider = Owner().GetComponent<Collider>()) {
        collider->isTrigger = true;
    }
    if (auto* body = Owner().GetComponent<Body>()) {
        body->Destroy();
    }
}

void WidgetPreyTarget::Fields(FieldList& fields) {
    WidgetPreyBase::Fields(fields);
    fields.Add("heldEfx", heldEfx);
    fields.Add("emptyEfx", emptyEfx);
}

void WidgetPreyTarget::OnBegin() {
    WidgetPreyBase::OnBegin();
    AddAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, this, &WidgetPreyTarget::OnPlayFailWait);
    // A restart sends the same id as an entry.
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &WidgetPreyTarget::OnLevelChanged, true);
    RefreshHeld();
    ShowEmpty(false);
}

void WidgetPreyTarget::OnTick() {
    // A hunter that is gone can no longer report its release, so its emptied reference is dropped
    // here; otherwise the target would stay held.
    if (std::erase_if(holders, [](const Ref<const Component>& hunter) { return !hunter; }) > 0) {
        RefreshHeld();
    }
}

void WidgetPreyTarget::SetHeldBy(const Component& hunter, bool isHolding) {
    const bool wasHeld = IsHeld();
    // Erasing first in both cases keeps a hunter that reports twice from being listed twice.
    std::erase(holders, &hunter);
    if (isHolding) {
        holders.emplace_back(hunter);
        ShowEmpty(false);
    }
    // When one of two holders lets go, the target is still held and its effects stay as they are.
    if (IsHeld() != wasHeld) {
        RefreshHeld();
    }
}

void WidgetPreyTarget::RefreshHeld() {
    for (const Ref<Object>& efx : heldEfx) {
        SetActive(efx, IsHeld());
    }
}

void WidgetPreyTarget::OnPlayFailWait(const Message& message) {
    if (message.As<GlobalConsts::BattleFailTypes>() == GlobalConsts::BattleFailTypes::LackPrey && !IsHeld()) {
        ShowEmpty(true);
    }
}

void WidgetPreyTarget::OnLevelChanged() {
    ShowEmpty(false);
}

void WidgetPreyTarget::ShowEmpty(bool isShown) {
    for (const Ref<Object>& efx : emptyEfx) {
        SetActive(efx, isShown);
    }
}

}  // namespace VeskGame

/*
 * Measures how long the shape stays near the centre of the target it overlaps, and holds the
 * target from half a second on. Entering a trigger picks the target, each update counts the time,
 * and RefresEfx passes every change of the hold on to the target.
 */
#include "play/shapes/WidgetHunterTarget.h"

#include "core/common/GlobalVariables.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

constexpr float HoldSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(WidgetHunterTarget);

void WidgetHunterTarget::OnTriggerEnter(Collider& other) {
    if (IsSettled()) {
        return;
    }
    if (auto* target = other.Owner().GetComponent<WidgetPreyTarget>()) {
        ResetPrey();
        GotPrey = target;
    }
}

void WidgetHunterTarget::OnTriggerExit(Collider&) {
    if (!IsSettled()) {
        ResetPrey();
    }
}

void WidgetHunterTarget::ResetPrey() {
    // The target must be told before the base clears GotPrey, from which Target() reads it.
    if (WidgetPreyTarget* target = Target()) {
        target->SetHeldBy(*this, false);
    }
    WidgetHunterBase::ResetPrey();
    GotPreyTime = 0;
}

void WidgetHunterTarget::OnHunterUpdate() {
    if (!GotPrey) {
        return;
    }
    const float offset = glm::length(Vec2(GotPrey->Owner().WorldPosition() - Owner().WorldPosition()));
    // The time must be unbroken: after 0.3 seconds within the offset, one update outside it starts
    // the count at 0 again.
    GotPreyTime = offset <= Settings().TargetGotMaxOffset ? GotPreyTime + Time::Delta() : 0;
    // A shape that fails while it holds the target lets go at the next update.
    SetIsGotPrey(GotPreyTime >= HoldSeconds && !HasShapeFailed());
}

void WidgetHunterTarget::RefresEfx() {
    WidgetHunterBase::RefresEfx();
    if (WidgetPreyTarget* target = Target()) {
        target->SetHeldBy(*this, IsGotPrey);
    }
}

bool WidgetHunterTarget::HasShapeFailed() const {
    const auto* shape = Owner().GetComponent<WidgetShapeItem>();
    return shape && shape->IsFailed;
}

WidgetPreyTarget* WidgetHunterTarget::Target() const {
    return dynamic_cast<WidgetPreyTarget*>(GotPrey.Get());
}

}  // namespace VeskGame

#include "play/shapes/WidgetPreyBase.h"

#include "runtime/physics/Body.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetPreySpike);
REGISTER_COMPONENT(WidgetPreyTarget);

void WidgetPreyBase::Setup() {
    SetupCap();
    Refresh();
}

void WidgetPreyBase::SetupCap() {
    if (auto* collider = Owner().GetComponent<Collider>()) {
        collider->isTrigger = true;
    }
    if (auto* body = Owner().GetComponent<Body>()) {
        body->Destroy();
    }
}

}  // namespace VeskGame

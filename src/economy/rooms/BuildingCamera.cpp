/*
 * Moves the object it sits on against the pointer's drag, within a rectangle around the origin.
 * Two messages steer it from outside: one hands over the touch area, without which OnTick does
 * nothing, and the other puts the camera back at the origin.
 */
#include "economy/rooms/BuildingCamera.h"

#include <cmath>

#include "core/common/Coordinates.h"
#include "core/events/MessageBus.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Input.h"

namespace VeskGame {

REGISTER_COMPONENT(BuildingCamera);

void BuildingCamera::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("bounds", bounds);
}

void BuildingCamera::OnBegin() {
    AddAction(AppActionId::BUILDING_SETUP_CAMERA_TOUCH, this, &BuildingCamera::OnSetupCameraTouch);
    AddAction(AppActionId::BUILDING_RESET_CAMERA, this, &BuildingCamera::OnResetCamera);
}

void BuildingCamera::OnTick() {
    const Input& input = Input::Current();
    if (!input.IsHeld() || !UITouchLimitArea || !IsTouchOnUIArea(*UITouchLimitArea)) {
        return;
    }
    const Vec2 dragged = Camera::Of(Owner())->WorldToScreen().Inverse().Direction(input.PointerMovement());
    // Subtracting makes the room follow the pointer. A moveSpeed of 50 gives a factor of 1, and 25
    // would move the camera half as far as the drag.
    const Vec3 candidate = Owner().WorldPosition() - Vec3(dragged * (moveSpeed / PointerSpeed), 0);
    // A step that would leave the bounds is dropped whole, not cut to the edge.
    if (CheckBounds(candidate)) {
        Owner().SetWorldPosition(candidate);
    }
}

bool BuildingCamera::CheckBounds(Vec2 position) const {
    return std::abs(position.x) <= bounds.x && std::abs(position.y) <= bounds.y;
}

void BuildingCamera::OnSetupCameraTouch(const Message& message) {
    UITouchLimitArea = message.As<Ref<Object>>();
}

void BuildingCamera::OnResetCamera() {
    Owner().SetWorldPosition(Vec3(0));
}

}  // namespace VeskGame

/*
 * Adds the look direction at each late tick to two stored angles, holds them within their limits
 * and writes both to the object's tilt. The angles are kept here and not read back from the
 * object, so a tilt set elsewhere is overwritten by the next update.
 */
#include "core/ui/look/DPadLookTarget.h"

#include "core/ui/look/DPadState.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(DPadLookTarget);

float DPadLookTarget::ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most: 400 becomes 40, but 800 becomes 440 and is left to the clamp.
    if (std::abs(angle) > 360) {
        angle -= std::copysign(360.0f, angle);
    }
    return glm::clamp(angle, min, max);
}

void DPadLookTarget::Fields(FieldList& fields) {
    fields.Add("isRotateX", isRotateX);
    fields.Add("isRotateY", isRotateY);
    fields.Add("isRotateReverse", isRotateReverse);
    fields.Add("isRotateLocal", isRotateLocal);
    fields.Add("defaultMouseSensitivity", defaultMouseSensitivity);
    fields.Add("currentSensitivityX", currentSensitivityX);
    fields.Add("currentSensitivityY", currentSensitivityY);
    fields.Add("sensitivityX", sensitivityX);
    fields.Add("sensitivityY", sensitivityY);
    fields.Add("minimumY", minimumY);
    fields.Add("maximumY", maximumY);
    fields.Add("rotationX", rotationX);
    fields.Add("rotationY", rotationY);
    fields.Add("minimumX", minimumX);
    fields.Add("maximumX", maximumX);
}

void DPadLookTarget::UpdateRotation() {
    const Vec2 turn = DPadState::Current().LookDirection * Vec2(sensitivityX, sensitivityY);
    if (isRotateY) {
        rotationX = glm::clamp(rotationX + (isRotateReverse ? -turn.x : turn.x), minimumX, maximumX);
    }
    if (isRotateX) {
        rotationY = glm::clamp(rotationY + turn.y, minimumY, maximumY);
    }

    Object& object = Owner();
    object.tilt = {rotationY, rotationX};
    object.angle = 0;
    if (!isRotateLocal) {
        object.SetWorldAngle(0);
        // Takes off the tilt of each ancestor, so that the whole chain adds up to the two angles.
        // Below parents tilted by 10 and 5, a `rotationY` of 30 is written as 15.
        for (const Object* above = object.Parent(); above; above = above->Parent()) {
            object.tilt -= above->tilt;
        }
    }
}

}  // namespace VeskGame

#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Tilts its object by the look direction of `DPadState`, within limits in degrees.
class DPadLookTarget : public Component {
public:
    /// Takes one whole turn off an angle beyond that, before holding it within the limits.
    static float ClampAngle(float angle, float min, float max);

    void Fields(FieldList& fields) override;
    void OnLateTick() override { UpdateRotation(); }

    void UpdateRotation();

private:
    /// About the horizontal axis, which is up and down, and about the vertical one.
    bool isRotateX = true;
    bool isRotateY = true;
    bool isRotateReverse = false;
    bool isRotateLocal = false;
    /// These three are for a template's own use, and take no part in the turning.
    float defaultMouseSensitivity = 1.5f;
    float currentSensitivityX = 1.5f;
    float currentSensitivityY = 1.5f;
    float sensitivityX = 1.5f;
    float sensitivityY = 1.5f;
    float minimumY = -60;
    float maximumY = 60;
    /// The present angles: left and right, and up and down.
    float rotationX = 0;
    float rotationY = 0;
    float minimumX = -360;
    float maximumX = 360;
};

}  // namespace VeskGame

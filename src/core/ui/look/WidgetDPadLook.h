#pragma once

#include "core/ui/WidgetBase.h"
#include "core/ui/look/DPadTouch.h"

namespace VeskGame {

/// Turns a drag over its touch area into the look direction of `DPadState`. A drag starts gently.
class WidgetDPadLook : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnTick() override { LookHandler(); }
    void Refresh() override;

    void BreakInput();
    void TouchStop();
    void SmoothLookStart();
    void SmoothLookEnd() { SmoothStartLookCount = 0; }
    void FireLookBegin(Vec2 position) { TouchPosOffset = position; }
    /// The point is in the UI camera's world.
    bool IsInLookRect(Vec2 point);

    bool IsTouchPause = false;

private:
    void OnSettingChanged() { Refresh(); }
    void OnTouchAreaPress(bool isPressed);
    void LoadTouchSen();
    void InitPosSave() { InitPosReset(); }
    void InitPosReset();
    void TouchReady();
    void LookHandler();
    void ChangeLookPos(Vec2 position);

    Ref<Object> goTouchArea;
    float OpSensitive = 1;
    float SmoothStartRate = 0.2f;
    int SmoothStartLookCount = 0;
    int TouchID = DPadTouch::NoFinger;
    Rect LookBounds;
    Vec2 TouchPosOffset{0};
    bool IsTouchReady = false;
};

}  // namespace VeskGame

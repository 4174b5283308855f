/*
 * Measures a drag step by step. A press stores its position and arms the damping; each tick then
 * publishes the pointer's movement since the stored position and stores the new one, so a
 * direction is one frame's step and not the distance from the drag's start. After the release,
 * ticks publish an empty state.
 */
#include "core/ui/look/WidgetDPadLook.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/ui/look/DPadState.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

constexpr float Sensitivity = 2.1f;
constexpr int DampedFrames = 4;

}  // namespace

REGISTER_COMPONENT(WidgetDPadLook);

void WidgetDPadLook::Fields(FieldList& fields) {
    fields.Add("goTouchArea", goTouchArea);
    fields.Add("SmoothStartRate", SmoothStartRate);
}

void WidgetDPadLook::OnCreate() {
    goTouchArea->GetOrAddComponent<HitBox>().onPress.Add(Bind(this, &WidgetDPadLook::OnTouchAreaPress));
}

void WidgetDPadLook::OnBegin() {
    WidgetBase::OnBegin();
    InitPosSave();
    Refresh();
    AddAction(AppActionId::SETTING_CHANGED, this, &WidgetDPadLook::OnSettingChanged);
}

void WidgetDPadLook::Refresh() {
    LoadTouchSen();
    BreakInput();
}

void WidgetDPadLook::BreakInput() {
    // A drag under way ends here even if the pointer is still down, and looking needs a new press.
    // A changed setting has this effect too, through `Refresh`.
    IsTouchReady = false;
    SmoothLookEnd();
    InitPosReset();
}

void WidgetDPadLook::TouchStop() {
    SmoothLookEnd();
    TouchID = DPadTouch::NoFinger;
}

void WidgetDPadLook::SmoothLookStart() {
    SmoothStartLookCount = DampedFrames;
}

bool WidgetDPadLook::IsInLookRect(Vec2 point) {
    // The box is measured when first asked for and kept once it is not empty, so parts that are
    // shown or moved later do not change it.
    if (LookBounds.IsEmpty()) {
        LookBounds = goTouchArea->WorldBox();
        for (const Object* part : goTouchArea->Descendants()) {
            if (part->IsActiveInHierarchy() && !part->Box().IsEmpty()) {
                LookBounds = LookBounds.Joined(part->WorldBox());
            }
        }
    }
    return LookBounds.Contains(point);
}

void WidgetDPadLook::OnTouchAreaPress(bool isPressed) {
    IsTouchReady = isPressed;
    if (isPressed) {
        TouchReady();
    } else {
        TouchStop();
    }
}

void WidgetDPadLook::LoadTouchSen() {
    if (GetProxy<AccountProxy>()) {
        OpSensitive = Sensitivity;
    }
}

void WidgetDPadLook::InitPosReset() {
    TouchID = DPadTouch::NoFinger;
    TouchPosOffset = Vec2(0);
}

void WidgetDPadLook::TouchReady() {
    const DPadTouch touch = DPadTouch::GetTouch(goTouchArea);
    TouchID = touch.fingerId;
    // Without this start, the first step would be measured from the end of the previous drag, and
    // the view would jump.
    FireLookBegin(touch.position);
    SmoothLookStart();
}

void WidgetDPadLook::LookHandler() {
    if (IsTouchPause) {
        return;
    }
    if (IsTouchReady) {
        ChangeLookPos(DPadTouch::GetTouch(TouchID));
    } else {
        DPadState::Current() = {};
    }
}

void WidgetDPadLook::ChangeLookPos(Vec2 position) {
    // A pointer that is held but at rest counts as not looking, and uses up none of the damped
    // frames.
    if (position == TouchPosOffset) {
        DPadState::Current() = {};
        return;
    }
    float rate = 1;
    if (SmoothStartLookCount > 0) {
        rate = SmoothStartRate;
        --SmoothStartLookCount;
    }
    // At the default start rate, a step of 10 pixels gives 10 * 0.2 * 0.21 = 0.42 in the first
    // four moving frames, and 2.1 from then on.
    DPadState::Current() = {.IsLooking = true,
                            .LookDirection = (position - TouchPosOffset) * rate * (OpSensitive / 10)};
    TouchPosOffset = position;
}

}  // namespace VeskGame

/*
 * Adds feedback and a disabled state to a hit box. `Press` sets the target of the squash,
 * `OnAnimate` moves towards it frame by frame, and `OnPlace` and `Area` both read the result, one
 * to draw it and the other to cancel it out.
 */
#include "runtime/ui/Button.h"

#include <utility>

#include "runtime/graphics/Placement.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

constexpr float SquashPerSecond = 1.2f;
constexpr float DisabledAlpha = 0.7f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Fields(FieldList& fields) {
    HitBox::Fields(fields);
    fields.Add("sound", sound);
    fields.Add("pressedScale", pressedScale);
    fields.Add("interactable", isInteractable);
    fields.Optional("face", face);
    fields.Add("disabledImage", disabledImage);
    fields.Add("normalImage", normalImage);
}

void Button::OnCreate() {
    if (!face) {
        face = Owner().GetComponent<Sprite>();
    }
    ShowFace();
}

void Button::OnDeactivate() {
    isPressed = false;
    squash = 1;
}

void Button::OnAnimate() {
    const float step = SquashPerSecond * Time::UnscaledDelta();
    // The clamp limits the speed without overshooting: at 60 frames a second a step is 0.02, so
    // going from 1 to 0.92 takes four frames.
    squash += glm::clamp((isPressed ? pressedScale : 1) - squash, -step, step);
}

// The squash is no part of the object's own scale, which tweens and game code are free to set.
void Button::OnPlace(Placement& placement) const {
    if (squash != 1) {
        placement.toWorld = placement.toWorld * Affine::From(Vec2(0), 0, Vec2(squash));
    }
    if (!isInteractable) {
        placement.alpha *= DisabledAlpha;
    }
}

// A squashed button does not slip out from under a finger at its edge.
Rect Button::Area() const {
    const Rect area = HitBox::Area();
    return {area.min / squash, area.max / squash};
}

void Button::Press(bool isDown) {
    // A release passes if its press was taken, even when the button has been disabled in between,
    // so handlers see the pair completed.
    if (isDown ? isInteractable : isPressed) {
        isPressed = isDown;
        HitBox::Press(isDown);
    }
}

void Button::Click() {
    if (isInteractable) {
        Audio::Play(sound);
        HitBox::Click();
    }
}

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    ShowFace();
}

void Button::ShowFace() {
    if (!face || !disabledImage) {
        return;
    }
    // `normalImage` is filled while the disabled picture shows. Without the comparison, a second
    // call would store the disabled picture as the normal one.
    if (!isInteractable && face->image != disabledImage) {
        normalImage = std::exchange(face->image, disabledImage);
    } else if (isInteractable && normalImage) {
        face->image = std::exchange(normalImage, nullptr);
    }
}

}  // namespace VeskGame

/*
 * Sets the bar's value from the pointer's place along the track while its hit box is the pressed
 * one, and raises onChange only if the rounded value differs.
 */
#include "runtime/ui/Slider.h"

#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Object.h"
#include "runtime/system/Input.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {

REGISTER_COMPONENT(Slider);

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    hitBox = Owner().GetOrAddComponent<HitBox>();
    hitBox->onPress.Add(Bind(this, [this] {
        // The release empties UiEvents' pressed hit box, so OnTick would miss the pointer's last
        // place.
        if (Input::Current().WasReleased()) {
            FollowPointer();
        }
    }));
}

void Slider::OnTick() {
    if (hitBox && hitBox == UiEvents::Current().Pressed()) {
        FollowPointer();
    }
}

void Slider::FollowPointer() {
    const Object& track = foreground->Owner();
    const float before = Value();
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
    SetValue((UiEvents::PointerIn(track).x - track.Box().min.x) / track.size.x);
    if (Value() != before) {
        onChange(Value());
    }
}

}  // namespace VeskGame

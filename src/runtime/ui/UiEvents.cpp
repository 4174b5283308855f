/*
 * Turns the pointer and its wheel into calls on hit boxes and draggables. Press remembers the
 * frontmost hit box, Hold hands the press over to a draggable once the pointer has moved far
 * enough, and Release ends the drag or clicks the hit box if it is still frontmost. The references
 * to the pressed and the dragged are emptied before their end is reported, so a handler finds that
 * state already settled.
 */
#include "runtime/ui/UiEvents.h"

#include <optional>
#include <utility>

#include "runtime/base/AppLocal.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Placement.h"
#include "runtime/scene/Guarded.h"
#include "runtime/scene/Object.h"
#include "runtime/system/Input.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

/// In canvas pixels. A finger wobbles this much in what is meant as a tap.
constexpr float DragThreshold = 24;

// If the canvas is 1000 wide and the screen 500, 10 screen pixels make 20 canvas pixels. Both axes
// use the factor of the width.
Vec2 ToCanvas(Vec2 screenMovement) {
    return screenMovement * Screen::CanvasWidth / Screen::Size().x;
}

// The nearest live one, from the hit box's own object upwards. Given a movement, it passes over
// those that do not want it, so a list can leave a sideways drag to one around it.
Draggable* DraggableAbove(const HitBox& hitBox, std::optional<Vec2> movement) {
    for (const Object* object = &hitBox.Owner(); object; object = object->Parent()) {
        auto* draggable = object->GetComponent<Draggable>();
        if (draggable && draggable->IsLive() && (!movement || draggable->WantsDrag(*movement))) {
            return draggable;
        }
    }
    return nullptr;
}

bool Covers(const HitBox& hitBox, const Placement& placement, Vec2 screenPoint) {
    const Affine toScreen = placement.camera->WorldToScreen() * placement.toWorld;
    // An area scaled to nothing is ruled out before the inverse is taken, since such a transform
    // has none.
    return placement.clip.Contains(screenPoint) && !(toScreen * hitBox.Area()).IsEmpty() &&
           hitBox.Area().Contains(toScreen.Inverse() * screenPoint);
}

}  // namespace

UiEvents& UiEvents::Current() {
    return AppLocal<UiEvents>();
}

std::vector<HitBox*> UiEvents::HitBoxesAt(Vec2 screenPoint) {
    std::vector<HitBox*> hits;
    for (const auto& [component, placement] : PlaceAll()) {
        auto* hitBox = placement.camera->isUi ? dynamic_cast<HitBox*>(component) : nullptr;
        if (hitBox && Covers(*hitBox, placement, screenPoint)) {
            hits.insert(hits.begin(), hitBox);
        }
    }
    return hits;
}

HitBox* UiEvents::FrontmostAt(Vec2 screenPoint) {
    const auto hits = HitBoxesAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 UiEvents::PointerIn(const Object& object) {
    return object.WorldTransform().Inverse() * Camera::Of(object)->ScreenToWorld(Input::Current().Pointer());
}

void UiEvents::Update() {
    const Input& input = Input::Current();
    if (input.WasPressed()) {
        Press(input.Pointer());
    } else if (input.WasReleased()) {
        Release(input.Pointer());
    } else if (input.IsHeld()) {
        Hold(input.Pointer());
    }

    const HitBox* hovered = input.Wheel() != 0 ? FrontmostAt(input.Pointer()) : nullptr;
    if (Draggable* scrolled = hovered ? DraggableAbove(*hovered, std::nullopt) : nullptr) {
        Guarded(*scrolled, "OnWheel", [&] { scrolled->OnWheel(input.Wheel()); });
    }
}

void UiEvents::Press(Vec2 pointer) {
    pressed = FrontmostAt(pointer);
    mayClick = true;
    lastDragPoint = pointer;
    if (pressed) {
        Guarded(*pressed, "Press", [this] { pressed->Press(true); });
    }
}

void UiEvents::Hold(Vec2 pointer) {
    const Vec2 movement = ToCanvas(pointer - lastDragPoint);
    // Until a drag starts, lastDragPoint stays where the press was, so slow movement adds up to
    // the threshold.
    if (pressed && glm::length(movement) > DragThreshold) {
        dragged = DraggableAbove(*pressed, movement);
        if (dragged) {
            // With pressed empty, the release brings no click and this drag is not started a
            // second time.
            EndPress();
            Guarded(*dragged, "OnDragStart", [this] { dragged->OnDragStart(); });
        }
    }
    if (dragged && dragged->IsLive()) {
        lastDragPoint = pointer;
        Guarded(*dragged, "OnDrag", [&] { dragged->OnDrag(movement); });
    }
}

void UiEvents::Release(Vec2 pointer) {
    // The last stretch may not have passed through Hold; a quick flick can become a drag here.
    if (pointer != lastDragPoint) {
        Hold(pointer);
    }
    if (const Ref<Draggable> ended = std::exchange(dragged, nullptr)) {
        Guarded(*ended, "OnDragEnd", [&] { ended->OnDragEnd(); });
    }
    // Decided before EndPress, which empties pressed and whose handlers may change what is
    // frontmost.
    const Ref<HitBox> clicked = mayClick && pressed == FrontmostAt(pointer) ? pressed : nullptr;
    EndPress();
    if (clicked) {
        Guarded(*clicked, "Click", [&] { clicked->Click(); });
    }
}

void UiEvents::EndPress() {
    if (const Ref<HitBox> released = std::exchange(pressed, nullptr)) {
        Guarded(*released, "Press", [&] { released->Press(false); });
    }
}

}  // namespace VeskGame

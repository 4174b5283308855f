#pragma once

#include <vector>

#include "runtime/ui/Draggable.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

/// Turns the pointer into presses, clicks and drags. The frontmost hit box takes the press.
class UiEvents {
public:
    static UiEvents& Current();

    /// Every live hit box under a screen point, the frontmost first.
    static std::vector<HitBox*> HitBoxesAt(Vec2 screenPoint);
    static HitBox* FrontmostAt(Vec2 screenPoint);
    /// Where the pointer is, in the own space of an object that a camera shows.
    static Vec2 PointerIn(const Object& object);

    /// The hit box that the pointer is holding down, or null.
    HitBox* Pressed() const { return pressed.Get(); }
    /// The present press may still become a drag, but no click.
    void ForgoClick() { mayClick = false; }

    void Update();

private:
    void Press(Vec2 pointer);
    void Hold(Vec2 pointer);
    void Release(Vec2 pointer);
    void EndPress();

    Ref<HitBox> pressed;
    Ref<Draggable> dragged;
    Vec2 lastDragPoint{0};
    bool mayClick = false;
};

}  // namespace VeskGame

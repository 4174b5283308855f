#pragma once

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// A widget that takes over a press on itself, or on anything beneath it, once the pointer has moved.
class Draggable : public Component {
public:
    /// Asked with the movement since the press. A refusal passes the drag on to the next one above.
    virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnDragStart() {}
    /// Runs every frame of the drag, with that frame's movement in the UI camera's world.
    virtual void OnDrag(Vec2 movement) = 0;
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace VeskGame

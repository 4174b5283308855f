#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

/// The touch that belongs to a drag. Mouse and touch are one pointer, which is finger 0 while it is down.
struct DPadTouch {
    static constexpr int NoFinger = -1;
    static constexpr int PointerFinger = 0;

    /// When no such touch is down, these two give the place of the pointer.
    static DPadTouch GetTouch(const Ref<Object>& touchArea);
    static Vec2 GetTouch(int fingerId);

    /// In screen pixels.
    Vec2 position{0};
    int fingerId = NoFinger;
};

}  // namespace VeskGame

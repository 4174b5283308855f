#pragma once

#include "runtime/base/AppLocal.h"
#include "runtime/base/Math.h"

namespace VeskGame {

/// The look movement of the last frame, which every look control writes and every look target reads.
struct DPadState {
    static DPadState& Current() { return AppLocal<DPadState>(); }

    bool IsLooking = false;
    Vec2 LookDirection{0};
};

}  // namespace VeskGame

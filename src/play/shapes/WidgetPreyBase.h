#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The role of a shape that never moves and is only overlapped, and that hunters look out for.
class WidgetPreyBase : public WidgetBase {
public:
    void Setup();
    virtual void SetupCap();
};

/// Prey that hurts whoever touches it.
class WidgetPreySpike : public WidgetPreyBase {};

/// Prey that a dropped shape must hold for the level to pass.
class WidgetPreyTarget : public WidgetPreyBase {};

}  // namespace VeskGame

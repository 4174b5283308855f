#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The base of the widgets that are pieces of a level.
class WidgetShapeBase : public WidgetBase {};

}  // namespace VeskGame

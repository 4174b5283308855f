#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Marks the scene of the automated build, whose work is done outside the program.
class AutoBuildTool : public Component {};

}  // namespace VeskGame

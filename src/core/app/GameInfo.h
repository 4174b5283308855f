#pragma once

#include "runtime/scene/Application.h"

namespace VeskGame {

/// The title, identifiers and first scene of the game.
AppInfo GameInfo();

}  // namespace VeskGame

#pragma once

#include "runtime/scene/Application.h"

namespace VeskGame {

/// The title, identifiers and first scene of the game.
AppInfo GameInfo();
/// The game as the level editor hosts it, with a data folder of its own.
AppInfo EditorInfo();

}  // namespace VeskGame

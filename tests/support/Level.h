#pragma once

#include "support/Game.h"
#include "support/LevelPlayer.h"

namespace VeskGame {

/// The fixture of a test that plays levels.
class Level : public Game, public LevelPlayer {
protected:
    Level() : LevelPlayer(static_cast<Harness&>(*this)) {}
};

}  // namespace VeskGame

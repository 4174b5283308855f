#pragma once

#include <functional>
#include <string>

#include "support/Harness.h"

namespace VeskGame {

/// Boots the game, lets `prepare` change the save, and goes from the menu to the rooms.
void EnterRooms(Harness& game, const std::function<void()>& prepare = {});

void SaveCurrentRoom(const std::string& roomId);
/// Writes a piece into the save as if it had been bought just now.
void SavePiece(const std::string& roomId, const std::string& furnitureId, bool isDone);
/// Two finished pieces of the first room whose charm was edited from outside to the largest that the file holds.
void SaveLargestCharms();

}  // namespace VeskGame

#pragma once

#include <functional>
#include <string>

namespace VeskGame {

/// Runs `record` as one transaction, and tells the player when it could not be written. False then.
bool RecordBuilding(const std::function<bool()>& record);
/// Pays and runs `record` as one transaction, so that neither is kept without the other. A player who cannot afford
/// it, or whose payment could not be written, is told so.
void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record);

}  // namespace VeskGame

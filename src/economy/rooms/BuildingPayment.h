#pragma once

#include <functional>
#include <string>

namespace VeskGame {

/// Pays and runs `record` as one transaction, so that neither is kept without the other. A player who cannot afford
/// it is told so.
void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record);

}  // namespace VeskGame

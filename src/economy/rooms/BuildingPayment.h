#pragma once

#include <functional>
#include <string>

namespace VeskGame {

/// Runs `record` as one transaction, while `isAllowed`, read afresh inside it, still holds, and tells the player when
/// it could not be written. False when nothing was recorded.
bool RecordBuilding(const std::function<bool()>& record, const std::function<bool()>& isAllowed = {});
/// Pays and runs `record` as one transaction, so that neither is kept without the other, while `isAllowed` still
/// holds. A player who cannot afford it, or whose payment could not be written, is told so.
void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record,
                    const std::function<bool()>& isAllowed = {});

}  // namespace VeskGame

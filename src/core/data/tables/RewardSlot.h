#pragma once

#include <string>
#include <vector>

namespace VeskGame {

/// One pair of reward columns of a row.
struct RewardSlot {
    std::string itemId;
    int amount = 0;

    bool IsEmpty() const { return itemId.empty() || itemId == "0"; }
};

/// All the slots of a row in order, the empty ones too.
using RewardSlots = std::vector<RewardSlot>;

}  // namespace VeskGame

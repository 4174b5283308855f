#pragma once

#include <functional>

#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// Marks a reward as claimed and grants it, in one transaction, and plays its sound. False when neither happened.
bool Claim(const RewardSlots& rewards, const std::function<bool()>& markAsClaimed);
/// The same, and tells the player.
bool ClaimWithNotice(const RewardSlots& rewards, const std::function<bool()>& markAsClaimed);

}  // namespace VeskGame

#pragma once

#include <functional>
#include <string>

#include "core/data/DBManager.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// What became of a step that pays, charges or claims.
enum class Written { Done, NotAllowed, NotSaved };
/// Runs `write` in one transaction, while `isAllowed`, read afresh inside it, still holds: the state that allowed the
/// step may have changed since it was shown, here or in a second copy of the game.
[[nodiscard]] Written WriteWhileAllowed(const std::function<bool()>& isAllowed, const std::function<bool()>& write);
/// Plays "Deny" for a step that was not done, and tells the player why: that it could not be written, or, when it was
/// not allowed, the text `notAllowedKey` where one is given. True when it was done.
bool DoneOrTold(Written result, const char* notAllowedKey = nullptr);

/// What refuses a purchase at `price` in the resource `itemId`: the currency and how many of it are missing, or, when
/// nothing is missing, that nothing was bought.
std::string RefusedPurchaseText(const std::string& itemId, int price);
/// `DoneOrTold` of a purchase at that price, which tells a refusal by `RefusedPurchaseText`.
bool PaidOrTold(Written result, const std::string& itemId, int price);

/// Pays a claim as `WriteWhileAllowed` does: `isStillAllowed` reads the claim's row and says whether it still allows
/// the claim, then `markAsClaimed` writes it claimed and the rewards are granted. Plays its sound; a claim that could
/// not be written tells the player so. False when nothing was paid.
bool Claim(const RewardSlots& rewards, const std::function<bool()>& isStillAllowed,
           const std::function<bool()>& markAsClaimed);
/// The same, and tells the player of the reward.
bool ClaimWithNotice(const RewardSlots& rewards, const std::function<bool()>& isStillAllowed,
                     const std::function<bool()>& markAsClaimed);

/// Whether the stored row is still the one that was read, so that what was worked out from it still holds.
template <class Row>
bool IsUnchanged(const Row& read) {
    return SaveDB().Table<Row>().Where(&Row::Id, read.Id).First() == read;
}

}  // namespace VeskGame

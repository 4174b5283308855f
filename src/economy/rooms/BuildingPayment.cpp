/*
 * Wraps the writes of the building screens in a check, a transaction and a notice to the player.
 * Both entry points pass a condition and a write to WriteWhileAllowed, then hand its result to a
 * function that reports failure.
 */
#include "economy/rooms/BuildingPayment.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/services/ToolLang.h"
#include "economy/rewards/Claims.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

namespace {

// An empty function sets no condition, which is what the default argument gives.
bool Holds(const std::function<bool()>& isAllowed) {
    return !isAllowed || isAllowed();
}

}  // namespace

bool RecordBuilding(const std::function<bool()>& record, const std::function<bool()>& isAllowed) {
    return DoneOrTold(WriteWhileAllowed([&] { return Holds(isAllowed); }, record));
}

void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record,
                    const std::function<bool()>& isAllowed) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    const auto isAffordable = [&] { return Holds(isAllowed) && account.isEnough(itemId, amount); };
    const auto payAndRecord = [&] {
        // `record` runs only once the cost has been taken, and a false from either makes the whole
        // write count as failed.
        return account.CostItem(itemId, amount, AccountProxy::Reason::ToUseCost) && record();
    };
    if (PaidOrTold(WriteWhileAllowed(isAffordable, payAndRecord), itemId, amount)) {
        Audio::Play("Coin");
    }
}

}  // namespace VeskGame

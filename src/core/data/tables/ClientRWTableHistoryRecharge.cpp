/*
 * Builds the record of a purchase, stamped with the device clock at the moment of the call.
 */
#include "core/data/tables/ClientRWTableHistoryRecharge.h"

#include "core/common/GameTime.h"
#include "core/data/tables/ClientROTablePayPoint.h"

namespace VeskGame {

ClientRWTableHistoryRecharge ClientRWTableHistoryRecharge::Create(const std::string& orderId, float campaignBonus,
                                                                  const ClientROTablePayPoint& payData) {
    // Id is not named and so stays 0, its column being auto-increment.
    return {.OrderId = orderId, .Point = payData.Id, .CampaignBonus = campaignBonus, .Time = PhoneSec()};
}

}  // namespace VeskGame

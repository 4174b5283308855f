/*
 * Holds one purchase and its column mapping; the factory fills everything but Id, whose key is
 * auto-increment.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

// A declaration is enough here, because Create takes the pay point by reference; only the code
// that reads its Id needs the full type.
struct ClientROTablePayPoint;

/// One completed purchase.
struct ClientRWTableHistoryRecharge {
    int Id = 0;
    std::string OrderId;
    /// The id of the pay point.
    std::string Point;
    float CampaignBonus = 0;
    int Time = 0;

    /// A purchase made now.
    static ClientRWTableHistoryRecharge Create(const std::string& orderId, float campaignBonus,
                                               const ClientROTablePayPoint& payData);

    Sql::Row Columns() {
        return {"ClientRWTableHistoryRecharge",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"OrderId", OrderId},
                 {"Point", Point},
                 {"CampaignBonus", CampaignBonus},
                 {"Time", Time}}};
    }
};

}  // namespace VeskGame

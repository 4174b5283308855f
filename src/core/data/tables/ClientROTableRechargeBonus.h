#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardColumns.h"

namespace VeskGame {

/// One tier of rewards for the sum of all purchases.
struct ClientROTableRechargeBonus : RewardColumns {
    std::string Id;
    /// The account's `Recharge` that the tier needs.
    int DrawPrice = 0;

    Sql::Row Columns() {
        return WithRewardColumns(
            {"ClientROTableRechargeBonus", {{"Id", Id, Sql::Key::Primary}, {"DrawPrice", DrawPrice}}});
    }
};

}  // namespace VeskGame

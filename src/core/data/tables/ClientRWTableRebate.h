#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The coin savings plan.
struct ClientRWTableRebate {
    std::string Id;
    /// The plan has been bought.
    int IsRebate = 0;
    /// Coins waiting to be claimed.
    int RewardAmount = 0;
    /// When the running interval began, or 0.
    int ReadyTimeSec = 0;

    bool IsRebateBool() const { return IsRebate == 1; }

    bool operator==(const ClientRWTableRebate&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableRebate",
                {{"Id", Id, Sql::Key::Primary},
                 {"IsRebate", IsRebate},
                 {"RewardAmount", RewardAmount, Sql::NotNegative},
                 {"ReadyTimeSec", ReadyTimeSec}}};
    }
};

}  // namespace VeskGame

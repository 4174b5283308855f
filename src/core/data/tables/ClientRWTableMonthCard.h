#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The player's purchases and claims of one kind of month card.
struct ClientRWTableMonthCard {
    std::string Id;
    int RechargeCount = 0;
    /// When it was last bought.
    int RechargeTimeSec = 0;
    /// The days of rewards claimed.
    int DrawCount = 0;
    std::string DrawTimeDate;

    bool operator==(const ClientRWTableMonthCard&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableMonthCard",
                {{"Id", Id, Sql::Key::Primary},
                 {"RechargeCount", RechargeCount, Sql::NotNegative},
                 {"RechargeTimeSec", RechargeTimeSec},
                 {"DrawCount", DrawCount, Sql::NotNegative},
                 {"DrawTimeDate", DrawTimeDate}}};
    }
};

}  // namespace VeskGame

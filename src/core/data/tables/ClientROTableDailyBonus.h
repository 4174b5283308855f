#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardColumns.h"

namespace VeskGame {

/// The rewards of one day of the sign-in cycle.
struct ClientROTableDailyBonus : RewardColumns {
    std::string Id;
    /// Counted from 1.
    int Day = 0;
    int HighLight = 0;

    bool IsHighLightBool() const { return HighLight == 1; }

    Sql::Row Columns() {
        return WithRewardColumns(
            {"ClientROTableDailyBonus", {{"Id", Id, Sql::Key::Primary}, {"Day", Day}, {"HighLight", HighLight}}});
    }
};

}  // namespace VeskGame

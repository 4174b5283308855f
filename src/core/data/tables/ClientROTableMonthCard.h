#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardColumns.h"

namespace VeskGame {

/// One kind of month card, with its daily rewards.
struct ClientROTableMonthCard : RewardColumns {
    std::string Id;
    int DurationDays = 0;
    int MonthCardType = 0;

    Sql::Row Columns() {
        return WithRewardColumns(
            {"ClientROTableMonthCard",
             {{"Id", Id, Sql::Key::Primary}, {"DurationDays", DurationDays}, {"MonthCardType", MonthCardType}}});
    }
};

}  // namespace VeskGame

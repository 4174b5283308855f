#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// One kind of month card, with its daily rewards.
struct ClientROTableMonthCard {
    std::string Id;
    int DurationDays = 0;
    int MonthCardType = 0;
    std::string Reward1;
    int Reward1Amount = 0;
    std::string Reward2;
    int Reward2Amount = 0;
    std::string Reward3;
    int Reward3Amount = 0;
    std::string Reward4;
    int Reward4Amount = 0;

    RewardSlots Rewards() const {
        return {{Reward1, Reward1Amount}, {Reward2, Reward2Amount}, {Reward3, Reward3Amount}, {Reward4, Reward4Amount}};
    }

    Sql::Row Columns() {
        return {"ClientROTableMonthCard",
                {{"Id", Id, Sql::Key::Primary},
                 {"DurationDays", DurationDays},
                 {"MonthCardType", MonthCardType},
                 {"Reward1", Reward1},
                 {"Reward1Amount", Reward1Amount},
                 {"Reward2", Reward2},
                 {"Reward2Amount", Reward2Amount},
                 {"Reward3", Reward3},
                 {"Reward3Amount", Reward3Amount},
                 {"Reward4", Reward4},
                 {"Reward4Amount", Reward4Amount}}};
    }
};

}  // namespace VeskGame

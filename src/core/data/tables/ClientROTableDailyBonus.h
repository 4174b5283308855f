#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// The rewards of one day of the sign-in cycle.
struct ClientROTableDailyBonus {
    std::string Id;
    /// Counted from 1.
    int Day = 0;
    int HighLight = 0;
    std::string Reward1;
    int Reward1Amount = 0;
    std::string Reward2;
    int Reward2Amount = 0;
    std::string Reward3;
    int Reward3Amount = 0;
    std::string Reward4;
    int Reward4Amount = 0;

    bool IsHighLightBool() const { return HighLight == 1; }
    RewardSlots Rewards() const {
        return {{Reward1, Reward1Amount}, {Reward2, Reward2Amount}, {Reward3, Reward3Amount}, {Reward4, Reward4Amount}};
    }

    Sql::Row Columns() {
        return {"ClientROTableDailyBonus",
                {{"Id", Id, Sql::Key::Primary},
                 {"Day", Day},
                 {"HighLight", HighLight},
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

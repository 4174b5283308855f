/*
 * Keeps the six steps of a day as flat columns and gives them out in two views that must stay in
 * line. `GetOnlineSec` takes a step number from 1, while `Rewards` is a list in the same order:
 * step 3 needs `GetOnlineSec(3)` seconds and pays the third entry of `Rewards`.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// The six rewards for time played on one day of the cycle, each with the seconds that it needs.
struct ClientROTableOnlineBonus {
    std::string Id;
    int Day = 0;
    // A step is three members that share a number: seconds, item id and amount. Nothing but that
    // number ties them together.
    int Time1 = 0;
    std::string Reward1;
    int Reward1Amount = 0;
    int Time2 = 0;
    std::string Reward2;
    int Reward2Amount = 0;
    int Time3 = 0;
    std::string Reward3;
    int Reward3Amount = 0;
    int Time4 = 0;
    std::string Reward4;
    int Reward4Amount = 0;
    int Time5 = 0;
    std::string Reward5;
    int Reward5Amount = 0;
    int Time6 = 0;
    std::string Reward6;
    int Reward6Amount = 0;

    /// The seconds needed for step 1 to 6; 0, with a warning, for any other.
    int GetOnlineSec(int progress) const;
    /// Step 1 first.
    RewardSlots Rewards() const {
        // All six pairs are passed, even one with an empty id or an amount of 0. Leaving one out
        // here would shift the later steps against `GetOnlineSec`.
        return {{Reward1, Reward1Amount}, {Reward2, Reward2Amount}, {Reward3, Reward3Amount},
                {Reward4, Reward4Amount}, {Reward5, Reward5Amount}, {Reward6, Reward6Amount}};
    }

    // Results are matched by these names, so a name that differs from the table's column would
    // leave its member at 0 or empty after a read.
    Sql::Row Columns() {
        return {"ClientROTableOnlineBonus",
                {{"Id", Id, Sql::Key::Primary},
                 {"Day", Day},
                 {"Time1", Time1},
                 {"Reward1", Reward1},
                 {"Reward1Amount", Reward1Amount},
                 {"Time2", Time2},
                 {"Reward2", Reward2},
                 {"Reward2Amount", Reward2Amount},
                 {"Time3", Time3},
                 {"Reward3", Reward3},
                 {"Reward3Amount", Reward3Amount},
                 {"Time4", Time4},
                 {"Reward4", Reward4},
                 {"Reward4Amount", Reward4Amount},
                 {"Time5", Time5},
                 {"Reward5", Reward5},
                 {"Reward5Amount", Reward5Amount},
                 {"Time6", Time6},
                 {"Reward6", Reward6},
                 {"Reward6Amount", Reward6Amount}}};
    }
};

}  // namespace VeskGame

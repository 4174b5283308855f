#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// One step of a chain of daily missions.
struct ClientROTableDailyMission {
    /// The id of the chain.
    std::string Id;
    /// The step, counted from 0.
    int SubId = 0;
    int MissionType = 0;
    /// The amount required to finish the step.
    int Ar = 0;
    std::string Name;
    std::string Dsc;
    std::string Reward1;
    int Reward1Amount = 0;
    std::string Reward2;
    int Reward2Amount = 0;
    std::string Reward3;
    int Reward3Amount = 0;
    std::string Reward4;
    int Reward4Amount = 0;

    std::string GetLangKeyDsc() const { return "DB_" + Id + "_Dsc"; }
    RewardSlots Rewards() const {
        return {{Reward1, Reward1Amount}, {Reward2, Reward2Amount}, {Reward3, Reward3Amount}, {Reward4, Reward4Amount}};
    }

    Sql::Row Columns() {
        return {"ClientROTableDailyMission",
                {{"Id", Id},
                 {"SubId", SubId},
                 {"MissionType", MissionType},
                 {"Ar", Ar},
                 {"Name", Name},
                 {"Dsc", Dsc},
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

#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardColumns.h"

namespace VeskGame {

/// One step of a chain of daily missions.
struct ClientROTableDailyMission : RewardColumns {
    /// The id of the chain.
    std::string Id;
    /// The step, counted from 0.
    int SubId = 0;
    int MissionType = 0;
    /// The amount required to finish the step.
    int Ar = 0;
    std::string Name;
    std::string Dsc;

    std::string GetLangKeyDsc() const { return "DB_" + Id + "_Dsc"; }

    Sql::Row Columns() {
        return WithRewardColumns(
            {"ClientROTableDailyMission",
             {{"Id", Id}, {"SubId", SubId}, {"MissionType", MissionType}, {"Ar", Ar}, {"Name", Name}, {"Dsc", Dsc}}});
    }
};

}  // namespace VeskGame

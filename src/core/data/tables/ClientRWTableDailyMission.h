#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The player's progress in one chain of daily missions.
struct ClientRWTableDailyMission {
    std::string Id;
    int Amount = 0;
    /// The date on which the chain was last started.
    std::string StartTime;
    /// The last step claimed, or -1.
    int DrawSubId = 0;
    /// The step in progress.
    int HandlingSubId = 0;

    bool IsDrawDone() const { return DrawSubId >= HandlingSubId; }
    bool IsDrawEnable(int limitAmount) const { return Amount >= limitAmount && !IsDrawDone(); }

    bool operator==(const ClientRWTableDailyMission&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableDailyMission",
                {{"Id", Id, Sql::Key::Primary},
                 {"Amount", Amount, Sql::NotNegative},
                 {"StartTime", StartTime},
                 {"DrawSubId", DrawSubId},
                 {"HandlingSubId", HandlingSubId, Sql::NotNegative}}};
    }
};

}  // namespace VeskGame

#pragma once

#include <algorithm>
#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/ClaimDay.h"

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

    /// After a mend, the step in hand of a daily chain counts as claimed for today, so that progress brought back
    /// from before a claim pays it no second time. The chain begins again tomorrow.
    void CountDayAsClaimed(const ClaimDay& day) {
        if (day.dailyMissions.contains(Id)) {
            StartTime = std::max(StartTime, day.today);
            DrawSubId = HandlingSubId;
        }
    }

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

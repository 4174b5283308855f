#include "core/data/LaterDays.h"

#include <array>
#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "core/common/GameTime.h"
#include "core/data/DBManager.h"

namespace VeskGame {
namespace {

struct StoredDay {
    std::string_view table;
    std::string_view column;
};

/// Days in `DayFormat`, compared with `DateTimeStr`.
constexpr std::array Days{
    StoredDay{"ClientRWTableDailyBonus", "DrawTime"}, StoredDay{"ClientRWTableMonthCard", "DrawTimeDate"},
    StoredDay{"ClientRWTableDailyMission", "StartTime"}, StoredDay{"ClientRWTableOnlineBonus", "StartDate"},
    StoredDay{"ClientRWTableAccount", "CampaignDateTime"}};

/// Seconds, compared with the clock that each feature reads.
struct StoredMoment {
    StoredDay place;
    int (*now)();
};

constexpr std::array Moments{StoredMoment{{"ClientRWTableAccount", "SubscriptionDrawTime"}, PhoneSec},
                             StoredMoment{{"ClientRWTableBuildFurniture", "StartTime"}, PhoneSec},
                             StoredMoment{{"ClientRWTableRebate", "ReadyTimeSec"}, GetRealTimeSec}};

bool TakeLaterAs(const StoredDay& place, const Sql::Value& today) {
    return SaveDB().Execute(fmt::format("UPDATE {0} SET {1} = ? WHERE {1} > ?", place.table, place.column),
                            {today, today});
}

}  // namespace

bool TakeLaterDaysAsToday() {
    return SaveDB().Transaction([] {
        const Sql::Value today = DateTimeStr();
        for (const StoredDay& day : Days) {
            if (!TakeLaterAs(day, today)) {
                return false;
            }
        }
        for (const StoredMoment& moment : Moments) {
            // The server's time is 0 until it has been told.
            const int now = moment.now();
            if (now > 0 && !TakeLaterAs(moment.place, now)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace VeskGame

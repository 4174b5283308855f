#pragma once

#include <algorithm>
#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/ClaimDay.h"

namespace VeskGame {

/// How far the player has come in the sign-in cycle.
struct ClientRWTableDailyBonus {
    std::string Id;
    /// The last day claimed in this cycle, or 0.
    int Day = 0;
    /// The last day claimed through a rewarded ad, or 0.
    int AdsDay = 0;
    /// The date of the last claim.
    std::string DrawTime;

    static ClientRWTableDailyBonus CreateFirstDay() { return {.Id = "1000"}; }

    void ResetDay() { *this = CreateFirstDay(); }
    /// The ad claim of the last day claimed is still open. Before the first day of a cycle there is none to claim.
    bool IsDrawAdsEnable() const { return Day != 0 && (AdsDay == 0 || Day != AdsDay); }

    void DrawDay(int day, const std::string& drawTime) {
        Day = day;
        DrawTime = drawTime;
    }

    void DrawAdsDay(int day, const std::string& drawTime) {
        DrawDay(day, drawTime);
        AdsDay = day;
    }

    /// After a mend, today's sign-in and the ad claim of its last day count as made, so that a row brought back from
    /// before they were claimed pays none of them twice. The cycle goes on tomorrow; a later day stays.
    void CountDayAsClaimed(const ClaimDay& day) {
        DrawTime = std::max(DrawTime, day.today);
        AdsDay = Day;
    }

    bool operator==(const ClientRWTableDailyBonus&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableDailyBonus",
                {{"Id", Id, Sql::Key::Primary},
                 {"Day", Day, Sql::NotNegative},
                 {"AdsDay", AdsDay, Sql::NotNegative},
                 {"DrawTime", DrawTime}}};
    }
};

}  // namespace VeskGame

#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/ClaimDay.h"

namespace VeskGame {

/// The time played, and which of today's rewards for it have been claimed.
struct ClientRWTableOnlineBonus {
    std::string Id;
    /// The day of the cycle, 0 before the first.
    int Day = 0;
    float TodayOnlineSec = 0;
    float HistoryOnlineSec = 0;
    int IsDraw1 = 0;
    int IsDraw2 = 0;
    int IsDraw3 = 0;
    int IsDraw4 = 0;
    int IsDraw5 = 0;
    int IsDraw6 = 0;
    /// The date on which this day began.
    std::string StartDate;

    static ClientRWTableOnlineBonus CreateFirstDay() { return {.Id = "2000"}; }

    /// Begins a day; only `HistoryOnlineSec` is kept.
    void ResetDay(int day, const std::string& startDate);
    /// Marks step 1 to 6 as claimed; any other sets only the day.
    void DrawProgress(int day, int drawProgress);
    bool IsDrawDone(int progress) const;
    /// After a mend, every step of today's time played counts as claimed. The cycle goes on tomorrow.
    void CountDayAsClaimed(const ClaimDay& day);

    bool operator==(const ClientRWTableOnlineBonus&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableOnlineBonus",
                {{"Id", Id, Sql::Key::Primary},
                 {"Day", Day, Sql::NotNegative},
                 {"TodayOnlineSec", TodayOnlineSec},
                 {"HistoryOnlineSec", HistoryOnlineSec},
                 {"IsDraw1", IsDraw1},
                 {"IsDraw2", IsDraw2},
                 {"IsDraw3", IsDraw3},
                 {"IsDraw4", IsDraw4},
                 {"IsDraw5", IsDraw5},
                 {"IsDraw6", IsDraw6},
                 {"StartDate", StartDate}}};
    }
};

}  // namespace VeskGame

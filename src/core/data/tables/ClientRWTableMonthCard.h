#pragma once

#include <string>
#include <vector>

#include "core/data/sql/Row.h"
#include "core/data/tables/ClaimDay.h"

namespace VeskGame {

/// The player's purchases and claims of one kind of month card.
struct ClientRWTableMonthCard {
    std::string Id;
    int RechargeCount = 0;
    /// When it was last bought.
    int RechargeTimeSec = 0;
    /// The days of rewards claimed.
    int DrawCount = 0;
    std::string DrawTimeDate;

    /// The days of reward left, of a card that gives that many for each purchase: each draw uses one, but the day on
    /// which it was drawn still counts as left until the day changes.
    int LeftDay(int durationDays, const std::string& today) const;
    /// After a mend, today's reward of a card in its term counts as drawn, so that a row brought back from before the
    /// draw pays it no second time.
    void CountDayAsClaimed(const ClaimDay& day);
    /// Made again from the purchases that the history shows, at those device seconds: the card counts as drawn on
    /// each day of its terms up to `lastDay` ("yyyy-MM-dd"), the latest day that the save knows to have come, so that
    /// it keeps the days left and pays none twice, however the clock was set back. A purchase within a term lengthens
    /// it; one after a term has run out begins the next.
    void TakePurchases(const std::vector<int>& times, int durationDays, const std::string& lastDay);

    bool operator==(const ClientRWTableMonthCard&) const = default;

    Sql::Row Columns() {
        return {"ClientRWTableMonthCard",
                {{"Id", Id, Sql::Key::Primary},
                 {"RechargeCount", RechargeCount, Sql::NotNegative},
                 {"RechargeTimeSec", RechargeTimeSec},
                 {"DrawCount", DrawCount, Sql::NotNegative},
                 {"DrawTimeDate", DrawTimeDate}}};
    }
};

}  // namespace VeskGame

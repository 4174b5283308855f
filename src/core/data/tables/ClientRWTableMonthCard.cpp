/*
 * Keeps the balance of a month card: days bought, which are purchases times duration, against days
 * drawn. LeftDay reads that balance, CountDayAsClaimed moves it on by one day after a mend, and
 * TakePurchases rebuilds it from the purchase times. Dates are compared as "yyyy-MM-dd" text,
 * whose order is that of the calendar.
 */
#include "core/data/tables/ClientRWTableMonthCard.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>
#include <optional>

#include "runtime/base/Saturating.h"

namespace VeskGame {
namespace {

std::chrono::sys_days DayOf(int year, int month, int day) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day))};
}

/// The number of the local day that holds that moment.
int DayNumber(int seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0, hence the two additions.
    return DayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).time_since_epoch().count();
}

/// The number of a day stored as "yyyy-MM-dd"; none for another text.
std::optional<int> DayNumber(const std::string& day) {
    int year = 0;
    int month = 0;
    int date = 0;
    if (std::sscanf(day.c_str(), "%4d-%2d-%2d", &year, &month, &date) != 3) {
        return std::nullopt;
    }
    return DayOf(year, month, date).time_since_epoch().count();
}

}  // namespace

int ClientRWTableMonthCard::LeftDay(int durationDays, const std::string& today) const {
    // Widened before the multiplication, so that a large count does not overflow an int.
    const std::int64_t bought = std::int64_t{durationDays} * RechargeCount;
    // One purchase of 30 days with 5 drawn, the last of them today, gives 30 + 1 - 5 = 26, and 25
    // tomorrow.
    return Saturated(std::max<std::int64_t>(0, bought + (DrawTimeDate == today ? 1 : 0) - DrawCount));
}

void ClientRWTableMonthCard::CountDayAsClaimed(const ClaimDay& day) {
    const auto durationDays = day.cardDays.find(Id);
    // The date test keeps a second call on the same day from using up another day.
    if (durationDays != day.cardDays.end() && LeftDay(durationDays->second, day.today) > 0 &&
        DrawTimeDate < day.today) {
        ++DrawCount;
        DrawTimeDate = day.today;
    }
}

void ClientRWTableMonthCard::TakePurchases(const std::vector<int>& times, int durationDays,
                                           const std::string& lastDay) {
    const auto last = DayNumber(lastDay);
    if (times.empty() || !last) {
        return;
    }
    std::vector<int> days;
    std::ranges::transform(times, std::back_inserter(days), [](int time) { return DayNumber(time); });
    std::ranges::sort(days);
    // A purchase is known to have come on its day, even where the clock was set back to before it.
    const std::int64_t known = std::max(*last, days.back());
    std::int64_t drawn = 0;
    std::int64_t termEnd = std::numeric_limits<int>::min();
    for (const int day : days) {
        // A term starts where the one before ends, if that is later. With 30 days, purchases on
        // days 100 and 110 give terms from 100 and 130; if day 135 is known, 30 + 6 = 36 days are
        // drawn. This needs the days sorted.
        const std::int64_t start = std::max<std::int64_t>(day, termEnd);
        termEnd = start + durationDays;
        drawn += std::clamp<std::int64_t>(known + 1 - start, 0, durationDays);
    }
    RechargeCount = static_cast<int>(times.size());
    RechargeTimeSec = std::ranges::max(times);
    DrawCount = Saturated(drawn);
    // Once the terms have run out, every day is drawn, and a date equal to today would make
    // LeftDay give 30 + 1 - 30 = 1.
    DrawTimeDate = known < termEnd ? lastDay : "";
}

}  // namespace VeskGame

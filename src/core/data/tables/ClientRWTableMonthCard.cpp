#include "core/data/tables/ClientRWTableMonthCard.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "runtime/base/Saturating.h"

namespace VeskGame {
namespace {

/// The number of the local day that holds that moment.
int DayNumber(int seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    const std::chrono::year_month_day day{std::chrono::year(local.tm_year + 1900),
                                          std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                          std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(day).time_since_epoch().count();
}

}  // namespace

int ClientRWTableMonthCard::LeftDay(int durationDays, const std::string& today) const {
    const std::int64_t bought = std::int64_t{durationDays} * RechargeCount;
    return Saturated(std::max<std::int64_t>(0, bought + (DrawTimeDate == today ? 1 : 0) - DrawCount));
}

void ClientRWTableMonthCard::CountDayAsClaimed(int durationDays, const std::string& today) {
    if (LeftDay(durationDays, today) > 0 && DrawTimeDate < today) {
        ++DrawCount;
        DrawTimeDate = today;
    }
}

void ClientRWTableMonthCard::TakePurchases(const std::vector<int>& times, int durationDays, int now,
                                           const std::string& today) {
    if (times.empty()) {
        return;
    }
    const auto [first, last] = std::ranges::minmax(times);
    RechargeCount = static_cast<int>(times.size());
    RechargeTimeSec = last;
    const int bought = Saturated(std::int64_t{durationDays} * RechargeCount);
    // A clock set back before the last purchase still counts the days up to it.
    const int days = DayNumber(std::max(now, last)) - DayNumber(first) + 1;
    DrawCount = std::min(days, bought);
    DrawTimeDate = days <= bought ? today : "";
}

}  // namespace VeskGame

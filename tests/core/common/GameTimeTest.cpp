/*
 * Sets the device clock and the server's report by hand and checks which of them the game's time
 * and day follow.
 */
#include <gtest/gtest.h>

#include "core/common/GameTime.h"
#include "runtime/base/AppLocal.h"

namespace VeskGame {
namespace {

using namespace std::chrono_literals;

TEST(GameTime, TheDeviceIsTrustedOnlyInTheHourAfterTheServersReport) {
    const AppScope scope;
    EXPECT_EQ(GetRealTimeSec(), 0);
    SetServerSec(1'000'000);
    // The device counts from the report until 3600 seconds after it: 1'003'599 is taken, while
    // 999'999 and 1'003'600 fall back to the report.
    const std::map<int, int> trusted = {
        {999'999, 1'000'000}, {1'000'001, 1'000'001}, {1'003'599, 1'003'599}, {1'003'600, 1'000'000}};
    for (const auto& [device, expected] : trusted) {
        Clock::Set(Clock::TimePoint(std::chrono::seconds(device)));
        EXPECT_EQ(GetRealTimeSec(), expected) << device;
    }
    // A report of zero makes ServerSec give the device's time.
    SetServerSec(0);
    EXPECT_EQ(ServerSec(), 1'003'600);
}

TEST(GameTime, TheDayStaysUntilTheServerReportsAnother) {
    const AppScope scope;
    Clock::Set(CreateDateTimeUTC(2024, 3, 15, 12, 0, 0));
    NoteStartTime();
    const std::string firstDay = GetNowLocalTime();
    EXPECT_TRUE(firstDay.starts_with("2024-03-1") && firstDay.size() == 10) << firstDay;

    Clock::Set(Clock::Now() + 48h);
    EXPECT_TRUE(IsDaySame(firstDay));
    EXPECT_FALSE(IsDayExpire(firstDay) || IsDayExpire(GetNowLocalTime()));
    EXPECT_TRUE(IsDayExpire(""));
    // Two days of device time changed nothing; the report alone ends the day.
    SetServerSec(PhoneSec());
    EXPECT_TRUE(IsDayExpire(firstDay));
}

}  // namespace
}  // namespace VeskGame

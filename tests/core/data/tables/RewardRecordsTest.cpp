#include <gtest/gtest.h>

#include "core/data/tables/ClientROTableOnlineBonus.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "runtime/base/AppLocal.h"

namespace VeskGame {
namespace {

TEST(RewardRecords, AnOnlineDayHasSixStepsAndANewDayKeepsOnlyTheTotalTime) {
    const AppScope scope;
    const ClientROTableOnlineBonus steps{.Time1 = 10, .Time6 = 60};
    auto bonus = ClientRWTableOnlineBonus::CreateFirstDay();
    for (const int step : {0, 1, 6, 7}) {
        const bool exists = step == 1 || step == 6;
        bonus.DrawProgress(3, step);
        EXPECT_EQ(bonus.IsDrawDone(step), exists) << step;
        EXPECT_EQ(steps.GetOnlineSec(step), exists ? step * 10 : 0) << step;
    }
    EXPECT_FALSE(bonus.IsDrawDone(2));

    bonus.TodayOnlineSec = 5;
    bonus.HistoryOnlineSec = 50;
    bonus.ResetDay(4, "2024-03-01");
    EXPECT_FALSE(bonus.IsDrawDone(6));
    EXPECT_EQ(std::tuple(bonus.Id, bonus.Day, bonus.TodayOnlineSec, bonus.HistoryOnlineSec),
              std::tuple("2000", 4, 0, 50));
}

TEST(RewardRecords, EachSignInDayCanBeClaimedThroughAnAdOnce) {
    auto bonus = ClientRWTableDailyBonus::CreateFirstDay();
    // Before the first day of a cycle no day was claimed for an ad to claim again; the open draw offers the ad then.
    EXPECT_FALSE(bonus.IsDrawAdsEnable());
    bonus.DrawDay(1, "2024-03-01");
    EXPECT_TRUE(bonus.IsDrawAdsEnable());
    bonus.DrawAdsDay(1, "2024-03-01");
    EXPECT_FALSE(bonus.IsDrawAdsEnable());
    bonus.DrawDay(2, "2024-03-02");
    EXPECT_TRUE(bonus.IsDrawAdsEnable());
}

}  // namespace
}  // namespace VeskGame

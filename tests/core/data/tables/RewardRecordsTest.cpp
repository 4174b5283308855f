#include <ctime>

#include <gtest/gtest.h>

#include "core/data/tables/ClientROTableOnlineBonus.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"
#include "core/data/tables/ClientRWTableMonthCard.h"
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

TEST(RewardRecords, AMonthCardMadeAgainFromItsPurchasesKeepsItsDaysAndDrawsNoneTwice) {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const int bought = static_cast<int>(std::mktime(&noon));
    struct Case {
        std::vector<int> purchases;
        std::string lastDay;
        int left;
        std::string drawn;
    };
    // Bought on 2024-03-01, a second time on 03-20; the card gives 30 days a purchase.
    const std::vector<Case> cases = {{{bought}, "2024-03-01", 30, "2024-03-01"},
                                     {{bought}, "2024-03-02", 29, "2024-03-02"},
                                     {{bought}, "2024-03-30", 1, "2024-03-30"},
                                     {{bought}, "2024-04-15", 0, ""},
                                     {{bought, bought + 19 * 86400}, "2024-04-15", 15, "2024-04-15"},
                                     // Bought again 60 days later, after a gap: 30 and 5 days drawn, 25 still to come
                                     // after this one.
                                     {{bought, bought + 60 * 86400}, "2024-05-04", 26, "2024-05-04"},
                                     {{bought + 60 * 86400, bought}, "2024-05-05", 25, "2024-05-05"},
                                     // Known to have come later than a clock set back to before the purchase.
                                     {{bought}, "2023-12-31", 30, "2023-12-31"},
                                     {{}, "2024-03-02", 0, ""}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lastDay);
        ClientRWTableMonthCard card{.Id = "1010"};
        card.TakePurchases(each.purchases, 30, each.lastDay);
        EXPECT_EQ(card.LeftDay(30, each.lastDay), each.left);
        EXPECT_EQ(card.DrawTimeDate, each.drawn);
    }
}

}  // namespace
}  // namespace VeskGame

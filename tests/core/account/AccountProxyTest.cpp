/*
 * Checks balances, hints, experience, subscriptions, switches and payment history through the
 * account proxy of a booted game. Each test starts from the same small balances, acts through the
 * proxy, then compares the row given by `Stored` and the announcements gathered in `changes`.
 * Tests about waiting move the clock instead of sleeping, and the switch test boots a second time
 * to see what was kept.
 */
#include <climits>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "runtime/system/Screen.h"
#include "support/FullDisk.h"
#include "support/Game.h"
#include "support/Heard.h"

namespace VeskGame {
namespace {

using Reason = AccountProxy::Reason;
using Row = ClientRWTableAccount;
using TableConsts::GateTypes;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr const char* Coin = TableConsts::Item_Id_Coin;
constexpr const char* Hint = TableConsts::Item_Id_Hint;

class PlayerAccount : public Game {
protected:
    void SetUp() override {
        BootToMenu();
        // Fields not named here take the defaults of the struct, while `Account` is carried over
        // from the existing row.
        MustWrite(Proxy().SaveAccount({.Account = Stored().Account, .Coin = 50, .Hint = 2, .GoldHint = 1}));
        // Created after the balances are saved, so that the payloads hold only what the test
        // itself causes.
        changes.emplace(AppActionId::RESOURCE_CHANGED);
    }

    static AccountProxy& Proxy() { return *GetProxy<AccountProxy>(); }
    static Row Stored() { return Proxy().Account().value(); }

    std::optional<Heard<ItemDataResChange>> changes;
};

TEST_F(PlayerAccount, ACostNeedsTheWholeAmountAndOnlySpendingIsAnnounced) {
    EXPECT_FALSE(Proxy().CostItem(Coin, 51, Reason::Exchange));
    EXPECT_TRUE(Proxy().isEnough(Coin, 50));
    // Item "0" can be spent in any amount without touching a balance, so 999 succeeds with 50
    // coins at hand; an unknown id is refused with an error.
    EXPECT_TRUE(Proxy().CostItem("0", 999, Reason::Exchange));
    EXPECT_FALSE(Proxy().CostItem("40100002", 1, Reason::Exchange));
    ExpectError("未知物品错误！40100002/1");
    EXPECT_THAT(changes->payloads, IsEmpty());

    EXPECT_TRUE(Proxy().CostItem(Coin, 50, Reason::Exchange));
    EXPECT_EQ(Stored().Coin, 0);
    // The payload gives the item, the balance before and after, whether it was a gain, and the
    // reason.
    EXPECT_THAT(changes->payloads, ElementsAre(FieldsAre(Coin, 50, 0, false, Reason::Exchange)));
}

TEST_F(PlayerAccount, SlotsAreGrantedInOrderAndEmptyOnesSkipped) {
    // Slots with an empty id or "0" do not fail the call: four slots succeed with two
    // announcements.
    EXPECT_TRUE(Proxy().AddItem(RewardSlots{{Coin, 10}, {"", 5}, {"0", 3}, {Hint, 1}}, Reason::Reward));
    EXPECT_THAT(changes->payloads, ElementsAre(FieldsAre(Coin, 50, 60, true, Reason::Reward),
                                               FieldsAre(Hint, 2, 3, true, Reason::Reward)));
}

TEST_F(PlayerAccount, EachKindOfLevelUsesItsOwnHints) {
    // The 5 is not the number of hints spent, as the balance goes from 2 to 1. The 4 of `AddHint`
    // is added in full: 1 + 4 = 5 gold hints.
    EXPECT_TRUE(Proxy().CostHint(GateTypes::Normal, 5));
    EXPECT_TRUE(Proxy().AddHint(GateTypes::DLC, 4));
    EXPECT_FALSE(Proxy().CostHint(GateTypes::Unknown, 1));
    EXPECT_EQ(AccountProxy::GetHint(Stored(), GateTypes::Normal), 1);
    EXPECT_EQ(std::pair(AccountProxy::GetHint(Stored(), GateTypes::DLC), Stored().GoldHint), std::pair(5, 5));
}

TEST_F(PlayerAccount, BalancesStopAtTheLimit) {
    // 50 + `INT_MAX` would overflow an `int`. The negative cost below tries to pass the limit from
    // the other side, since it would raise the balance by one.
    MustWrite(Proxy().AddItem(Coin, INT_MAX, Reason::Reward));
    EXPECT_EQ(Stored().Coin, INT_MAX);
    MustWrite(Proxy().CostItem(Coin, -1, Reason::Exchange));
    EXPECT_EQ(Stored().Coin, INT_MAX);

    const ClientROTablePayPoint dear{.Id = "dear", .Price = INT_MAX - 1};
    EXPECT_FALSE(Proxy().HasBuy("dear"));
    // Two payments of `INT_MAX` - 1 would overflow the total, which stops at the limit while both
    // stay in the history. Asking for the pay point then gives the earlier order.
    EXPECT_TRUE(Proxy().SaveHistoryRecharge("first", 0, dear) && Proxy().SaveHistoryRecharge("second", 0, dear));
    EXPECT_EQ(Stored().Recharge, INT_MAX);
    EXPECT_EQ(Proxy().GetRecharges().size(), 2);
    EXPECT_EQ(Proxy().GetRechargeHistory("dear")->OrderId, "first");
}

TEST_F(PlayerAccount, WhatIsNotWrittenIsNeitherReportedNorAnnounced) {
    // Adding the hint succeeds, but 51 coins are more than the 50 there, so the transaction fails
    // as a whole: the hint must be taken back and its announcement withheld.
    EXPECT_FALSE(SaveDB().Transaction(
        [] { return Proxy().AddItem(Hint, 1, Reason::Exchange) && Proxy().CostItem(Coin, 51, Reason::Exchange); }));
    {
        // Lives only in this block, so it is destroyed before the checks that follow.
        const FullDisk fullDisk;
        EXPECT_FALSE(Proxy().CostItem(Coin, 1, Reason::Exchange));
        EXPECT_FALSE(Proxy().AddItem(Hint, 1, Reason::Reward));
        EXPECT_FALSE(Proxy().AddItem("40100002", 1, Reason::Reward));
        EXPECT_FALSE(Proxy().AddWinExp());
    }
    ExpectError("cannot write");
    EXPECT_EQ(std::pair(Stored().Coin, Stored().Hint), std::pair(50, 2));
    EXPECT_THAT(changes->payloads, IsEmpty());
}

TEST_F(PlayerAccount, EachLevelNeedsOneMoreWinUpToFive) {
    std::vector<int> winsAtLevelUp;
    for (int wins = 1; wins <= 25; ++wins) {
        if (Proxy().AddWinExp()->isLevelUp) {
            winsAtLevelUp.push_back(wins);
        }
    }
    // The gaps are 1, 2, 3, 4 and 5 wins, and from then on they stay at 5: 15, 20, 25.
    EXPECT_THAT(winsAtLevelUp, ElementsAre(1, 3, 6, 10, 15, 20, 25));
    MustWrite(Proxy().ChangeAccount([](Row& account) { account.UserExp = 450; }));
    // Seven rises have led from level 1 to 8. The win adds 100 to 450, which passes the 500
    // needed; level 9 starts at 0, and the surplus of 50 is not carried over.
    EXPECT_THAT(*Proxy().AddWinExp(), FieldsAre(true, 100, 500, 8, 450, 9, 0));
}

TEST_F(PlayerAccount, ASubscriberIsRewardedOnceADay) {
    EXPECT_FALSE(Proxy().DrawSubscriptionReward());
    MustWrite(Proxy().ChangeSubscription(true));
    // Subscribing pays the first reward by itself: 150 coins, one hint and one gold hint on top of
    // 50, 2 and 1.
    EXPECT_EQ(std::tuple(Stored().Coin, Stored().Hint, Stored().GoldHint), std::tuple(200, 3, 2));
    AdvanceClock(60s);
    EXPECT_FALSE(Proxy().DrawSubscriptionReward());
    AdvanceClock(24h);
    EXPECT_TRUE(Proxy().DrawSubscriptionReward());
    // Puts the clock before the first reward, which must not earn another. Two rewards remain: 50
    // + 2 × 150 = 350.
    AdvanceClock(-48h);
    EXPECT_FALSE(Proxy().DrawSubscriptionReward());
    EXPECT_EQ(Stored().Coin, 350);
}

TEST_F(PlayerAccount, TheSecondOfferWaitsEightHoursOrADayWhenDismissed) {
    MustWrite(Proxy().SaveShownSubscription());
    // One second short of eight hours is too early; the next second makes exactly eight, which is
    // enough.
    AdvanceClock(8h - 1s);
    EXPECT_FALSE(Proxy().IsEnableSubscription2());
    AdvanceClock(1s);
    EXPECT_TRUE(Proxy().IsEnableSubscription2());
    MustWrite(Proxy().ChangeAccount([](Row& account) { account.IsNotShowTodaySubscription2 = 1; }));
    EXPECT_FALSE(Proxy().IsEnableSubscription2());
    // Brings the time since the first offer to 8 + 16 = 24 hours, when the dismissal no longer
    // holds.
    AdvanceClock(16h);
    EXPECT_TRUE(Proxy().IsEnableSubscription2());
    MustWrite(Proxy().ChangeSubscription(true));
    EXPECT_FALSE(Proxy().IsEnableSubscription2());
}

TEST_F(PlayerAccount, ASwitchTakesAnythingButOneForOffAndOutlastsARestart) {
    MustWrite(Proxy().ChangeAccount([](Row& account) { account.IsQualityOn = 2; }));
    Proxy().SwitchQuality();
    EXPECT_EQ(Stored().IsQualityOn, 1);
    // The new boot has to apply the stored switch to the screen: anti-aliasing is 2 when it is on
    // and 0 when off.
    BootToMenu();
    EXPECT_EQ(Screen::AntiAliasing(), 2);
    Proxy().SwitchQuality();
    EXPECT_EQ(Screen::AntiAliasing(), 0);
}

TEST_F(PlayerAccount, WithoutItsRowNothingChanges) {
    MustWrite(SaveDB().DeleteAll<Row>());
    // Any balance covers a cost of 0, so only the missing row can make this fail.
    EXPECT_FALSE(Proxy().CostItem(Coin, 0, Reason::Exchange));
    EXPECT_FALSE(Proxy().AddItem(Coin, 1, Reason::Reward));
    EXPECT_THAT(changes->payloads, IsEmpty());
    Quit();
    ExpectError("未找到账号信息错误！");
}

}  // namespace
}  // namespace VeskGame

/*
 * Plays the reward dialogs as a player would, by taps, ads, store purchases and a clock that the
 * tests move, and compares what the purse gained with what each claim should pay. Gained() gives
 * the change since its last call, so a call whose result is dropped sets a new starting point for
 * the next check. Many tests quit the game, move the clock or alter the save while it is closed,
 * and boot again, since a reward must be paid once per day whatever happens between two starts.
 * Tables of cases run the same steps over several rewards, each on a game of its own from
 * StartWith to Quit.
 */
#include <fmt/format.h>

#include "core/common/GlobalVariables.h"
#include "core/common/Hierarchy.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/tables/ClientRWTableRebate.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/draws/PrizeSlots.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "online/OnlineGame.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "support/DamagedPage.h"
#include "support/Economy.h"
#include "support/RefusedWrites.h"
#include "support/SaveFiles.h"

namespace VeskGame {
namespace {

class Rewards : public Economy {
protected:
    /// The bar of a chain's present step, as the missions dialog shows it.
    void ExpectBar(const std::string& chain, const std::string& text, float value) {
        EXPECT_EQ(Find(chain + "/Bar/Label").GetComponent<Label>()->Text(), text);
        // The value is a fraction in floating point, such as 1/3 for the text "(1/3)", so it is
        // compared within a small tolerance and not for equality.
        EXPECT_NEAR(Find(chain + "/Bar").GetComponent<ProgressBar>()->Value(), value, 1e-4f) << chain;
    }

    // The clock moves while the game is closed, so the next start sees the whole gap at once. A
    // negative time sets the clock back. What the new day opens is left for the caller to claim.
    void ComeBackWithoutClaiming(std::chrono::seconds away) {
        Quit();
        now += away;
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
    }

    // These get as far as a claim that is due.
    static void OpenDailyBonusUnclaimed() {
        // This is a copy of the archive, so clearing its draw time has no effect until SaveArchive
        // writes it. That must come before the dialog opens, which then finds the day's claim due.
        ClientRWTableDailyBonus archive = GetProxy<DailyBonusProxy>()->GetArchive();
        archive.DrawTime.clear();
        MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive(archive));
        OpenDialog(PanelId::Dialog_DailyBonus);
    }
    // Leaves the month card's dialog open with its first claim due, so callers tap Claim straight
    // after it.
    void BuyMonthCard() {
        Tap("MonthCard");
        BuyInStore("Inactive/Buy");
    }
    void OpenMissionsWithAWinChainDone() {
        // Three wins fill the first step of chain 30000001, whose bar counts to 3. They are
        // counted before the dialog opens, so it shows the claim from the start.
        GetProxy<DailyMissionProxy>()->Progress(TableConsts::Mission_Id_Win_Times, 3);
        Tap("Missions");
    }
    void OpenPlaytimeAfterAnHour() {
        // Sets the time played today instead of running the game for it. An hour is far beyond the
        // first step, which opens after about a minute of play.
        Settings().TodayOnlineSec = 3600;
        Tap("OnlineBonus");
    }
};

/// A grant, a charge or a claim whose write the save refuses.
struct RefusedCase {
    const char* name;
    int coins;
    /// Gets as far as the button.
    std::function<void()> reach;
    // The kind of write and the table that are refused together. Where the account's row is
    // refused, the reward's own record must not stay marked as claimed; where the reward's row is
    // refused, the purse must not keep the pay.
    const char* operation;
    const char* table;
    const char* button;
    /// What is there for another try; the button itself when empty.
    const char* retry = "";
};

TEST_F(Rewards, WhatCannotBeWrittenIsToldAndLeavesEverythingAsItWas) {
    const auto openInLevel = [this](PanelId dialog) {
        // The returned function runs long after openInLevel has returned, so it holds its own copy
        // of the dialog's id and not a reference to the parameter.
        return [this, dialog] {
            EnterLevel(2);
            OpenDialog(dialog);
        };
    };
    // Cases paid in coins start with 400, enough for the savings plan, which takes 399 from the
    // purse, and for the skin, which costs 300. The refused write is then what stops them, not a
    // lack of coins.
    const std::vector<RefusedCase> cases{
        {"daily bonus", 0, [] { OpenDailyBonusUnclaimed(); }, "UPDATE", "ClientRWTableAccount",
         "Dialog_DailyBonus/Buttons/Claim"},
        {"month card", 0, [this] { BuyMonthCard(); }, "UPDATE", "ClientRWTableMonthCard", "Dialog_MonthCard/Claim"},
        {"mission", 0, [this] { OpenMissionsWithAWinChainDone(); }, "UPDATE", "ClientRWTableAccount", "30000001/Claim"},
        {"playtime", 0, [this] { OpenPlaytimeAfterAnHour(); }, "UPDATE", "ClientRWTableOnlineBonus", "Step1/Claim"},
        {"purchase gift", 0,
         [this] {
             // Raises the recharged total directly, so that a gift is due without going through
             // the store, whose own writes are another case.
             MustWrite(GetProxy<AccountProxy>()->ChangeAccount(
                 [](ClientRWTableAccount& account) { account.Recharge = 100000; }));
             Tap("FirstCharge");
         },
         "UPDATE", "ClientRWTableRechargeBonus", "Tiers/Claim"},
        {"savings bought", 400, [this] { Tap("Rebate"); }, "UPDATE", "ClientRWTableRebate", "Dialog_Rebate/Buy"},
        {"chest", 0,
         [this] {
             Tap("Chest");
             WatchAd();
         },
         "UPDATE", "ClientRWTableAccount", "Dialog_BonusChain/Claim"},
        {"capsule", 0, openInLevel(PanelId::Dialog_Gacha), "UPDATE", "ClientRWTableAccount", "Ready/Spin"},
        {"gold hint", 0,
         [openInLevel] {
             // Fills the count of watched ads to its goal before the level is entered, so the
             // dialog opens with its claim due and no ad has to be played.
             MustWrite(GetProxy<AccountProxy>()->ChangeAccount(
                 [](ClientRWTableAccount& account) { account.GoldHintWatchAD = Settings().GoldHintWatchADCount; }));
             // The first call makes the function for this dialog, and the second pair of brackets
             // runs it at once.
             openInLevel(PanelId::Dialog_GoldHintAD)();
         },
         "UPDATE", "ClientRWTableAccount", "Dialog_GoldHintAD/Claim"},
        {"skin bought", 400, [this] { Tap("Skins"); }, "INSERT", "ClientRWTableWareHouse", "202_40200002/Buy"},
        // Last, as the store offers the order again at the next start.
        {"store purchase", 0,
         [this] {
             Tap("Window_Login/Shop");
             Tap("Starter/Buy");
         },
         "INSERT", "ClientRWTableHistoryRecharge", "StoreSheet/Buy", "Starter/Buy"},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        StartWith(refused.coins);
        refused.reach();
        // Drops whatever reaching the button gave or cost, so the check further down measures the
        // refused write alone.
        Gained();
        // The refusal starts after reach(), because getting to the button needs writes too, some
        // to the same table: the gold hint case fills its count in the account's row, and the
        // month card has to be bought first.
        RefuseEvery(refused.operation, refused.table);
        Tap(refused.button);
        RunUntil([this] { return IsShown("Dialog_Confirm/Description"); });
        ExpectError("refused");
        EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_NotSaved"));
        Tap("Dialog_Confirm/Ok");
        // Gives a late payment time to arrive, so that the empty purse below means that nothing
        // was paid and not that it was checked too soon.
        RunFor(1s);
        EXPECT_EQ(Gained(), Purse{});
        // The store purchase is confirmed on the store's sheet, so there it is the offer beneath,
        // Starter/Buy, that must be back. The other cases look for the same button that was
        // tapped.
        EXPECT_TRUE(IsShown(*refused.retry ? refused.retry : refused.button));
        EXPECT_FALSE(IsShown("Dialog_Confirm/Description"));
        Quit();
    }
}

/// A claim that a second copy of the game, on the same save, makes while this one shows it.
struct ClaimedElsewhere {
    const char* name;
    std::function<void()> reach;
    /// Writes the claim into the save, as the other copy does.
    std::function<void()> claim;
    const char* button;
};

// The save changes after the dialog is shown, so the button on screen is out of date when it is
// tapped. The claim has to go by what the save holds at that moment, and it ends quietly, without
// pay or a notice.
TEST_F(Rewards, AClaimThatWasMadeElsewhereMeanwhilePaysNothing) {
    constexpr auto month = TableConsts::MonthCardTypes::Month;
    const std::vector<ClaimedElsewhere> cases{
        {"daily bonus", [] { OpenDailyBonusUnclaimed(); },
         [] {
             ClientRWTableDailyBonus archive = GetProxy<DailyBonusProxy>()->GetArchive();
             archive.DrawDay(archive.Day + 1, DateTimeStr());
             MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive(archive));
         },
         "Dialog_DailyBonus/Buttons/Claim"},
        {"month card", [this] { BuyMonthCard(); },
         [month] {
             ClientRWTableMonthCard card = GetProxy<MonthCardProxy>()->GetArchive(month).value();
             // A claim of the card is two changes in one row: one more draw counted, and the time
             // of the latest draw, which closes the card for today.
             ++card.DrawCount;
             card.DrawTimeDate = DateTimeStr();
             MustWrite(GetProxy<MonthCardProxy>()->SaveArchive(card));
         },
         "Dialog_MonthCard/Claim"},
        {"mission", [this] { OpenMissionsWithAWinChainDone(); },
         [] {
             ClientRWTableDailyMission chain = GetProxy<DailyMissionProxy>()->GetMissionRW("30000001").value();
             // The step that was being worked on becomes the drawn one, and the chain moves on by
             // one. With HandlingSubId at 1, DrawSubId becomes 1 and HandlingSubId 2.
             chain.DrawSubId = chain.HandlingSubId++;
             MustWrite(SaveDB().Update(chain));
         },
         "30000001/Claim"},
        {"playtime", [this] { OpenPlaytimeAfterAnHour(); },
         [] {
             ClientRWTableOnlineBonus archive = GetProxy<OnlineBonusProxy>()->GetArchive();
             // Marks step 1 of the archive's present day, the same step whose button is tapped
             // afterwards.
             archive.DrawProgress(archive.Day, 1);
             MustWrite(GetProxy<OnlineBonusProxy>()->SaveArchive(archive));
         },
         "Step1/Claim"},
    };
    for (const ClaimedElsewhere& claimed : cases) {
        SCOPED_TRACE(claimed.name);
        StartWith(0);
        claimed.reach();
        Gained();
        // Must come after reach(), or the dialog would open without the button that this test
        // taps.
        claimed.claim();
        Tap(claimed.button);
        RunFor(1s);
        EXPECT_EQ(Gained(), Purse{});
        EXPECT_FALSE(IsShown("Dialog_Confirm/Description"));
        Quit();
    }
}

TEST_F(Rewards, AnAdWatchedTowardAGoldHintThatCannotBeCountedIsTold) {
    StartWith(0);
    EnterLevel(2);
    OpenDialog(PanelId::Dialog_GoldHintAD);
    // Set once the dialog is open, so that the write refused is the one that counts the ad.
    RefuseEvery("UPDATE", "ClientRWTableAccount");
    Tap("Dialog_GoldHintAD/Watch");
    WatchAd();
    RunUntil([this] { return IsShown("Dialog_Confirm/Description"); });
    ExpectError("refused");
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_NotSaved"));
    Tap("Dialog_Confirm/Ok");
    // The ad was watched to its end, but the bar must show what the save holds: still none of the
    // ads needed.
    EXPECT_EQ(Find("Dialog_GoldHintAD/Bar/Label").GetComponent<Label>()->Text(),
              fmt::format("0/{}", Settings().GoldHintWatchADCount));
}

TEST_F(Rewards, ADayClaimedWhileTheClockWasAheadStaysClaimedUntilTheCalendarPassesIt) {
    const Purse subscriberDaily{.coins = 150, .hints = 1, .goldHints = 1};
    // Claims whatever of the daily four is open, and expects exactly those open that should be.
    const auto claimWhatIsOpen = [this, subscriberDaily](bool isOpen) {
        // The subscription pays at the start by itself, without a tap, so its share is checked
        // first, before another claim adds to the purse.
        EXPECT_EQ(Gained(), isOpen ? subscriberDaily : Purse{});
        EXPECT_EQ(IsPanelOpening(PanelId::Dialog_DailyBonus), isOpen);
        if (isOpen) {
            Tap("Dialog_DailyBonus/Buttons/Claim");
            EXPECT_NE(Gained(), Purse{});
            Tap("Dialog_DailyBonus/Close");
        }
        Tap("MonthCard");
        EXPECT_EQ(IsShown("Dialog_MonthCard/Claim"), isOpen);
        if (isOpen) {
            TapAndConfirm("Dialog_MonthCard/Claim");
            EXPECT_EQ(Gained(), (Purse{.coins = 200, .hints = 1}));
        }
        Tap("Dialog_MonthCard/Close");
        // Playtime is set to an hour on every visit, so a missing claim can only mean that the day
        // is already drawn, not that too little was played.
        OpenPlaytimeAfterAnHour();
        EXPECT_EQ(IsShown("Step1/Claim"), isOpen);
        if (isOpen) {
            TapAndConfirm("Step1/Claim");
            EXPECT_NE(Gained(), Purse{});
        }
        EXPECT_EQ(Gained(), Purse{});
    };
    StartWith(0);
    // Nine hours later the subscription's dialog comes up without being opened, and the week is
    // bought from it. The month card follows, so that each of the daily four has something to pay.
    Restart(9h);
    Tap("Dialog_Subscription2/Week");
    Tap("Dialog_Subscription2/Join");
    Tap("StoreSheet/Buy");
    RunFor(1s);
    Tap("Dialog_Confirm/Ok");
    BuyMonthCard();
    TapAndConfirm("Dialog_MonthCard/Claim");
    Gained();

    // The clock swings between the next day and the day of purchase: +24h, -24h, three times over.
    // The next day pays in round 0; in rounds 1 and 2 the same date comes again and must pay
    // nothing, and neither does the earlier day.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ComeBackWithoutClaiming(24h);
        claimWhatIsOpen(round == 0);
        ComeBackWithoutClaiming(-24h);
        claimWhatIsOpen(false);
    }
    // Two days were drawn, the day of purchase and the next one in round 0, so 28 of 30 are left.
    // A draw made in any later round would lower this.
    EXPECT_EQ(GetProxy<MonthCardProxy>()->LeftDay(TableConsts::MonthCardTypes::Month), 28);
}

TEST_F(Rewards, ABoughtMonthCardOutlivesItsLostRowAndDrawsNoDayTwice) {
    constexpr auto month = TableConsts::MonthCardTypes::Month;
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"its page damaged, with no copy",
         [&] {
             // Without this the page could come back from a copy of the save, and the card would
             // not have to be worked out from what is left.
             RemoveCopies(dataFolder.path);
             ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableMonthCard")));
         }},
        {"its row deleted", [&] {
             // The shell needs the same key as the game before its first statement. It closes as
             // the lambda ends, before the game boots on the file.
             Sql::Connection shell(save, Sql::OpenFlags::ReadWrite);
             shell.Key(GlobalVariables::KeyDB);
             MustWrite(shell.Execute("DELETE FROM ClientRWTableMonthCard"));
         }}};
    StartWith(0);
    BuyMonthCard();
    TapAndConfirm("Dialog_MonthCard/Claim");
    ComeBackAfter(24h);
    Tap("MonthCard");
    TapAndConfirm("Dialog_MonthCard/Claim");
    // Two days are drawn, but today still counts among the days left until it is over, hence 29
    // now and 28 after the next midnight.
    ASSERT_EQ(GetProxy<MonthCardProxy>()->LeftDay(month), 29);

    // The second loss strikes the save that was already mended after the first, so the card has to
    // survive being made again twice in a row.
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        Quit();
        lose();
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        // Drawn on each day since it was bought, today too: the days left are kept, and none is drawn twice.
        EXPECT_EQ(GetProxy<MonthCardProxy>()->LeftDay(month), 29);
        EXPECT_FALSE(GetProxy<MonthCardProxy>()->IsDrawEnable(month));
        EXPECT_FALSE(GetProxy<MonthCardProxy>()->IsBuyEnable(month));
    }
    // A new day must open exactly one more draw, which shows that the remade card is not merely
    // locked.
    ComeBackAfter(24h);
    EXPECT_TRUE(GetProxy<MonthCardProxy>()->IsDrawEnable(month));
    EXPECT_EQ(GetProxy<MonthCardProxy>()->LeftDay(month), 28);
}

TEST_F(Rewards, AMonthCardMadeAgainAfterTheClockWasSetBackCountsTheDaysThatTheSaveHasSeen) {
    constexpr auto month = TableConsts::MonthCardTypes::Month;
    StartWith(0);
    BuyMonthCard();
    TapAndConfirm("Dialog_MonthCard/Claim");
    // The card is not claimed on these days. Coming back is enough for the save to have seen them:
    // the day of purchase and 19 more make 20.
    for (int day = 1; day <= 19; ++day) {
        ComeBackAfter(24h);
    }
    Quit();
    // Both rounds damage the save in their own way, so each begins from this untouched copy of the
    // folder.
    const TemporaryFolder kept;
    std::filesystem::copy(dataFolder.path, kept.path, std::filesystem::copy_options::recursive);
    // Every row that names a day of the calendar is gone, and the clock is set back to the day of the purchase; the
    // latest day seen is then known from the save's own record, or from its copies.
    for (const bool isRecordLost : {false, true}) {
        SCOPED_TRACE(isRecordLost);
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::copy(kept.path, dataFolder.path, std::filesystem::copy_options::recursive);
        // Each round leaves one source for the latest day: here the save's own record, as the
        // copies go; in the other round the copies stay and the record's row is deleted.
        if (!isRecordLost) {
            RemoveCopies(dataFolder.path);
        }
        {
            Sql::Connection shell(dataFolder.path / (std::string(DatabaseNames::Save) + ".db"),
                                  Sql::OpenFlags::ReadWrite);
            shell.Key(GlobalVariables::KeyDB);
            for (const char* table : {"ClientRWTableMonthCard", "ClientRWTableDailyBonus", "ClientRWTableOnlineBonus",
                                      isRecordLost ? "ClientRWTableDBInfo" : "ClientRWTableRebate"}) {
                MustWrite(shell.Execute(fmt::format("DELETE FROM {}", table)));
            }
        }
        // Kept so that the second round sets the clock back from the same moment and not from the
        // day of purchase.
        const auto later = now;
        now -= 19 * 24h;
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        // Drawn on the 20 days from the purchase to the latest that the save has seen.
        EXPECT_EQ(GetProxy<MonthCardProxy>()->LeftDay(month), 10);
        EXPECT_FALSE(GetProxy<MonthCardProxy>()->IsDrawEnable(month));
        Quit();
        now = later;
    }
}

TEST_F(Rewards, AMendedSaveOpensNoClaimOfTheDayAgain) {
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
    StartWith(0);
    ComeBackWithoutClaiming(24h);
    Tap("Dialog_DailyBonus/Buttons/Claim");
    const int coins = Account().Coin;
    // Makes sure that the claim did pay; otherwise the unchanged coins checked after each mending
    // would prove nothing.
    ASSERT_GT(coins, 0);
    // Without a copy, over and over: the sign-in page comes back from the template, and pays nothing again.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Quit();
        // Comes after Quit(), because the game keeps a set of copies as it closes, and the page
        // would be mended from that.
        RemoveCopies(dataFolder.path);
        ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableDailyBonus")));
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        RunFor(1s);
        EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_DailyBonus));
        EXPECT_FALSE(DailyBonusProxy::IsArchiveDayExpire(GetProxy<DailyBonusProxy>()->GetArchive()));
        EXPECT_FALSE(GetProxy<DailyBonusProxy>()->GetArchive().IsDrawAdsEnable());
        const ClientRWTableOnlineBonus played = GetProxy<OnlineBonusProxy>()->GetArchive();
        // The mended start also closes the playtime steps of today, although no step was claimed
        // and another table's page was damaged. Claims that can no longer be told apart from made
        // ones stay shut until tomorrow.
        for (int step = 1; step <= 6; ++step) {
            EXPECT_TRUE(played.IsDrawDone(step)) << step;
        }
        EXPECT_EQ(Account().Coin, coins);
    }
}

/// A game whose server tells the time only once the menu is up.
class SlowServer : public Online<Rewards> {
protected:
    // Members are built before the constructor's body runs, so the server can already give its
    // address, and the game has it before the first boot.
    SlowServer() { serverUrl = server.Url("gs.php"); }

    /// Starts with the server holding its reply, and answers that the time is a day before the device's.
    void StartADayAheadOfTheServer() {
        // The server must hold before the boot, or the game could learn the time while it is still
        // starting.
        server.Hold();
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
    }
    void TheServerTellsTheTime() {
        constexpr int day = 24 * 60 * 60;
        // The reply is prepared before the release, so the waiting request gets this time: the
        // device's seconds less 86400.
        server.Accept(NetActionId::ACTION_CHECK_VERSION_REQ,
                      fmt::format(R"({{"time":{},"ads":[]}})", PhoneSec() - day));
        server.Release();
        AwaitReplies();
    }

    ScriptedServer server;
};

TEST_F(SlowServer, ADeviceADayAheadOfItsServerIsPaidOncePerCalendarDay) {
    StartWith(0);
    Quit();
    for (int day = 0; day < 2; ++day) {
        now += 24h;
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(start);
            StartADayAheadOfTheServer();
            // Of three starts on one device day the first opens the calendar. The later two, a
            // minute apart, find the day already claimed.
            EXPECT_EQ(IsPanelOpening(PanelId::Dialog_DailyBonus), start == 0);
            if (start == 0) {
                Tap("Dialog_DailyBonus/Buttons/Claim");
                EXPECT_NE(Gained(), Purse{});
            }
            TheServerTellsTheTime();
            // The server's time is a day earlier than the one just claimed. Going over to it must
            // neither open the claim again nor pay anything.
            EXPECT_FALSE(IsShown("Dialog_DailyBonus/Buttons/Claim"));
            EXPECT_EQ(Gained(), Purse{});
            Quit();
            now += 1min;
        }
    }
}

TEST_F(Rewards, TheCalendarPaysOnceADayDoublesForAnAdAndStartsOver) {
    StartWith(0);
    ComeBackWithoutClaiming(24h);
    Tap("Dialog_DailyBonus/Buttons/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 100});
    EXPECT_FALSE(IsShown("Dialog_DailyBonus/Tomorrow"));
    ComeBackWithoutClaiming(1s);
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_DailyBonus));

    ComeBackWithoutClaiming(24h);
    Tap("Dialog_DailyBonus/Double");
    // An ad closed early pays nothing and leaves the offer in place, so Double can be tapped again
    // below.
    DismissAd();
    EXPECT_EQ(Gained(), Purse{});
    Tap("Dialog_DailyBonus/Double");
    WatchAd();
    EXPECT_EQ(Gained(), (Purse{.coins = 160, .hints = 2}));
    EXPECT_FALSE(IsShown("Dialog_DailyBonus/Double"));
    EXPECT_TRUE(IsShown("Dialog_DailyBonus/Tomorrow"));

    ClientRWTableDailyBonus archive = GetProxy<DailyBonusProxy>()->GetArchive();
    // Jumps to the last day of the cycle instead of playing through it. The next claim has to
    // start over at day 1 and pay its 100 coins, as the very first one did.
    archive.Day = 30;
    MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive(archive));
    ComeBackWithoutClaiming(24h);
    Tap("Dialog_DailyBonus/Buttons/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 100});
    EXPECT_EQ(GetProxy<DailyBonusProxy>()->GetArchive().Day, 1);
}

TEST_F(Rewards, MissionsCountWinsAndSpendingAndStartOverEachDay) {
    const auto wins = [] { return GetProxy<DailyMissionProxy>()->GetMissionRW("30000001").value().Amount; };
    // Exactly the price of the skin bought below, so that purchase spends everything and completes
    // the first step of the spending chain, 30000002.
    StartWith(300);
    EnterLevel(2);
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    ComeBackAfter(1s);
    EXPECT_EQ(wins(), 1);

    Tap("Skins");
    Tap("202_40200002/Buy");
    ComeBackAfter(1s);
    Gained();
    Tap("Missions");
    ExpectBar("30000001", "(1/3)", 1.0f / 3);
    TapAndConfirm("30000002/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 20});
    EXPECT_FALSE(IsShown("30000002/Claim"));

    ComeBackAfter(24h);
    Tap("Missions");
    EXPECT_EQ(wins(), 0);
    ExpectBar("30000001", "(0/3)", 0);
}

TEST_F(Rewards, AClaimThatCannotBePaidStaysOpen) {
    StartWith(0);
    GetProxy<DailyMissionProxy>()->Progress(TableConsts::Mission_Id_Win_Times, 3);
    Tap("Missions");
    RefuseEvery("UPDATE", "ClientRWTableAccount");
    Tap("30000001/Claim");
    // Quits with the failure still on screen, so the claim has to be found open in the save itself
    // and not just in the running dialog.
    Quit();
    ExpectError("refused");

    ComeBackAfter(1s);
    Tap("Missions");
    TapAndConfirm("30000001/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 40});
}

TEST_F(Rewards, PlaytimeAddsUpOverRestartsAndMovesOnEachDay) {
    frameSeconds = 0.1f;
    StartWith(0);
    RunFor(40s);
    ComeBackAfter(1s);
    Tap("OnlineBonus");
    EXPECT_FALSE(IsShown("Step1/Claim"));
    // Neither 40 nor 25 seconds would open the step alone. Together they make 65, so the claim
    // appears only if the time before the restart was kept.
    RunFor(25s);
    TapAndConfirm("Step1/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 12});

    ComeBackAfter(24h);
    Tap("OnlineBonus");
    // Yesterday's 65 seconds do not carry over. The count begins again, and the step pays the
    // amount of the second day, 14 instead of 12.
    EXPECT_FALSE(IsShown("Step1/Claim"));
    RunFor(62s);
    TapAndConfirm("Step1/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 14});
}

TEST_F(Rewards, TheMonthCardPaysDailyAndCountsTowardThePurchaseGifts) {
    StartWith(0);
    BuyMonthCard();
    Gained();
    for (int day = 0; day < 2; ++day) {
        TapAndConfirm("Dialog_MonthCard/Claim");
        EXPECT_EQ(Gained(), (Purse{.coins = 200, .hints = 1}));
        EXPECT_FALSE(IsShown("Dialog_MonthCard/Claim"));
        ComeBackAfter(24h);
        Tap("MonthCard");
    }

    Tap("Dialog_MonthCard/Close");
    Tap("FirstCharge");
    // The one purchase of the card is enough for two gifts. The first claim brings up the second,
    // and the sum of both is checked after them.
    TapAndConfirm("Tiers/Claim");
    TapAndConfirm("Tiers/Claim");
    EXPECT_EQ(Gained(), (Purse{.coins = 1300, .hints = 3, .goldHints = 3}));
    EXPECT_FALSE(IsShown("Tiers/Claim"));
}

TEST_F(Rewards, SavingsGrowFromThePurchaseOnAcrossRestartsUpToTheirLimit) {
    StartWith(400);
    Tap("Rebate");
    TapAndConfirm("Dialog_Rebate/Buy");
    EXPECT_EQ(Gained(), Purse{.coins = -399});

    ComeBackAfter(7h);
    Tap("Rebate");
    RunFor(2s);
    TapAndConfirm("Dialog_Rebate/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 10});

    // Ten days are 240 hours. At the pace of the first 7 hours that would be over 340 coins, so 30
    // shows the limit at work.
    ComeBackAfter(10 * 24h);
    Tap("Rebate");
    RunFor(2s);
    TapAndConfirm("Dialog_Rebate/Claim");
    EXPECT_EQ(Gained(), Purse{.coins = 30});
}

TEST_F(Rewards, SavingsThatCannotBeBoughtAreRefusedWithoutANotice) {
    struct Refusal {
        const char* name;
        /// Runs while the dialog is open, as another copy of the game could.
        std::function<void()> spoil;
        const char* error;
    };
    const std::vector<Refusal> refusals = {
        {"too few coins",
         [] {
             // One coin short of the price, while the open dialog still goes by the 400 coins it
             // was opened with.
             MustWrite(GetProxy<AccountProxy>()->ChangeAccount(
                 [](ClientRWTableAccount& account) { account.Coin = Settings().RebateCostCoin - 1; }));
         },
         nullptr},
        {"no row of the plan", [] { MustWrite(SaveDB().DeleteAll<ClientRWTableRebate>()); },
         "未找到理财计划存档信息错误！"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        StartWith(400);
        Tap("Rebate");
        refusal.spoil();
        // Follows spoil(), which may take coins out of the account itself; that change must not be
        // counted as the purchase's.
        Gained();
        Tap("Dialog_Rebate/Buy");
        RunFor(1s);
        EXPECT_FALSE(IsShown("Dialog_Confirm"));
        EXPECT_EQ(Gained(), Purse{});
        EXPECT_TRUE(IsShown("Dialog_Rebate/Buy"));
        if (refusal.error) {
            ExpectError(refusal.error);
        }
        Quit();
    }
}

TEST_F(Rewards, TheCampaignWaitsForTheServersTimeAndLeadsToTheStall) {
    BootToMenu();
    Gained();
    RunFor(2s);
    EXPECT_FALSE(IsShown("RightRail/Campaign"));
    // The campaign's button waits for a known server time, and the device's own will do. Before
    // this, two seconds at the menu did not bring it up.
    SetServerSec(PhoneSec());
    RunFor(2s);
    Tap("RightRail/Campaign");
    Tap("Dialog_Campaign/Go");
    BuyInStore("Window_BuyResource/Buy");
    EXPECT_EQ(Gained(), Purse{.coins = 500});
}

TEST_F(Rewards, TheWheelPaysWhatItsPointerShows) {
    frameSeconds = 0.05f;
    StartWith(0);
    EnterLevel(2);
    OpenDialog(PanelId::Dialog_Lottery);
    Tap("Ready/Spin");
    for (int spin = 0; spin < 6; ++spin) {
        // The offer of another spin appears once the wheel has stopped, so the positions measured
        // below are final.
        RunUntil([this] { return IsShown("OnceMore"); });
        const Vec3 pointer = Find("Dialog_Lottery/Pointer").WorldPosition();
        const auto slots = GetAllChildRecursiveByType<WidgetLotteryItem>(Find("Dialog_Lottery/Wheel"));
        // The slot under the pointer is the one whose picture is nearest to it on screen. This
        // ties the pay to what the player sees and not to the prize drawn inside the game.
        const WidgetLotteryItem& shown = **std::ranges::min_element(slots, {}, [&](WidgetLotteryItem* slot) {
            return glm::distance(slot->Owner().Find("Picture")->WorldPosition(), pointer);
        });
        // Gives the amount for the slot's own item and 0 for the other three. A slot with 2 of
        // 20000002 makes the expected purse 0, 2, 0, 0.
        const auto amountOf = [&](const char* itemId) { return shown.itemId == itemId ? shown.itemAmount : 0; };
        EXPECT_EQ(Gained(),
                  (Purse{amountOf("20000001"), amountOf("20000002"), amountOf("20000003"), amountOf("20000004")}));
        Tap("OnceMore/Again");
        WatchAd();
    }
}

TEST_F(Rewards, ACapsulePaysOnceAndASkippedAdAddsNothing) {
    StartWith(0);
    EnterLevel(2);
    OpenDialog(PanelId::Dialog_Gacha);
    Tap("Ready/Spin");
    RunUntil([this] { return IsShown("OnceMore"); });
    EXPECT_NE(Gained(), Purse{});
    Tap("OnceMore/Again");
    DismissAd();
    // Long enough for a spin to finish, had the skipped ad started one by mistake.
    RunFor(5s);
    EXPECT_EQ(Gained(), Purse{});
}

TEST_F(Rewards, TheChestDoublesWithEachAdThatIsWatched) {
    StartWith(0);
    Tap("Chest");
    WatchAd();
    Tap("Dialog_BonusChain/Watch");
    DismissAd();
    Tap("Dialog_BonusChain/Watch");
    WatchAd();
    Tap("Dialog_BonusChain/Claim");
    // Of the two ads offered in the dialog, one was closed early and one watched, so the amount
    // doubles once. Had both counted, it would be 80.
    EXPECT_EQ(Gained(), Purse{.coins = 40});
}

TEST_F(Rewards, TheGoldHintKeepsItsChargeOverARestart) {
    const auto watchAds = [this](int count) {
        EnterLevel(2);
        OpenDialog(PanelId::Dialog_GoldHintAD);
        for (int ad = 0; ad < count; ++ad) {
            Tap("Dialog_GoldHintAD/Watch");
            WatchAd();
        }
    };
    frameSeconds = 0.05f;
    StartWith(0);
    watchAds(3);
    EXPECT_FALSE(IsShown("Dialog_GoldHintAD/Claim"));
    ComeBackAfter(24h);
    // Three ads before the restart were too few, and two more complete the five, although a day
    // has passed between them. Unlike the daily claims, this count does not start over at
    // midnight.
    watchAds(2);
    Tap("Dialog_GoldHintAD/Claim");
    EXPECT_EQ(Gained(), Purse{.goldHints = 1});
    // The claim uses up the whole charge, so the next gold hint needs a full round of ads again.
    EXPECT_EQ(Account().GoldHintWatchAD, 0);
}

}  // namespace
}  // namespace VeskGame

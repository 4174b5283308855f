/*
 * Plays the game through taps on its own buttons and checks what purchases leave behind: the
 * purse, the account row, the order history and the store's ledger. A test sets the language and
 * the services first, since both are in place before the start, then starts with a given number of
 * coins, buys, and often comes back later to see what lasted. Gains are measured from a baseline
 * that has moved on after a return, so an empty purse there means that nothing was paid a second
 * time. The later tests refuse database writes, damage or delete the save, or move the clock
 * between starts.
 */
#include "core/common/GlobalVariables.h"
#include "core/common/TableConsts.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/chapters/DLCProxy.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "economy/rewards/paid/RechargeProxy.h"
#include "economy/shop/ShopProxy.h"
#include "runtime/services/Services.h"
#include "runtime/services/StoreService.h"
#include "runtime/ui/Label.h"
#include "standins/store/StandInStore.h"
#include "standins/store/StoreLedger.h"
#include "support/DamagedPage.h"
#include "support/Economy.h"
#include "support/Progress.h"
#include "support/RefusedWrites.h"
#include "support/SaveFiles.h"

namespace VeskGame {
namespace {

using Shopping = Economy;

// Gives 0 both without a card and with one that has run out, so tests that expect 0 need no case
// of their own for either.
int MonthCardDays() {
    return GetProxy<MonthCardProxy>()->LeftDay(TableConsts::MonthCardTypes::Month);
}

TEST_F(Shopping, ACancelledPurchaseChangesNothingAndTheOneTimeOfferSellsOnce) {
    StartWith(0);
    Tap("Window_Login/Shop");
    Tap("Starter/Buy");
    TapAndConfirm("StoreSheet/Cancel");
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_EQ(Account().Recharge, 0);

    // The same offer must still be for sale after the cancelled attempt, or this purchase could
    // not go through.
    BuyInStore("Starter/Buy");
    EXPECT_EQ(Gained(), (Purse{.coins = 2000, .hints = 5, .goldHints = 3}));
    EXPECT_FALSE(IsShown("Starter/Buy"));

    // A day later neither the offer nor its goods may come back: the empty purse shows that the
    // 2000 coins were not paid again at the new start.
    ComeBackAfter(24h);
    Tap("Window_Login/Shop");
    RunFor(2s);
    EXPECT_FALSE(IsShown("Starter/Buy"));
    EXPECT_EQ(Gained(), Purse{});
}

/// Prices its products in the currency of a player whose store is set up elsewhere than the game's language.
class StoreInEuros : public StandInStore {
public:
    std::vector<StoreProduct> Products() const override {
        std::vector<StoreProduct> products = StandInStore::Products();
        for (StoreProduct& product : products) {
            product.priceText = "0,99\u00A0€";
        }
        return products;
    }
};

TEST_F(Shopping, APriceIsShownAsTheStoreWordsItAndTheSumSpentAsTheLanguageWritesIt) {
    languageColumn = "RU";
    // The init capture copies the present function before the assignment replaces it. Calling the
    // member by name inside the lambda would make it call itself without end.
    provideServices = [provideOthers = provideServices] {
        provideOthers();
        // Comes after the other services, so that this store takes the place of the one they
        // provided.
        Services::Provide<StoreService>(std::make_shared<StoreInEuros>());
    };
    StartWith(0);
    Tap("Window_Login/Shop");
    EXPECT_EQ(Find("Starter/Buy/Label").GetComponent<Label>()->Text(), "0,99\u00A0€");
    BuyInStore("Starter/Buy");
    Tap("Window_Shop/Back");
    Tap("Window_Login/FirstCharge");
    // The sum comes from the recorded price and not from the store's text: 199 cents read "1,99"
    // in Russian, although the button said 0,99 in euros.
    EXPECT_EQ(Find("Dialog_FirstChargeBonus/Sum").GetComponent<Label>()->Text(), "1,99");
}

TEST_F(Shopping, TheGiftsForPurchasesShowTheSumSpentAsAPlainNumberOfTheLanguage) {
    struct Case {
        int cents;
        const char* column;
        const char* shown;
    };
    // The sums are in cents, and zeros at the end of the fraction are dropped: 1050 gives "10.5"
    // and 1000 gives "10". In German the comma marks the fraction and the dot groups thousands, so
    // 123400 cents, or 1234, read "1.234".
    const Case cases[] = {{799, "EN_US", "7.99"}, {1000, "EN_US", "10"},   {1050, "EN_US", "10.5"},
                          {1050, "DE", "10,5"},   {123400, "DE", "1.234"}, {0, "EN_US", "0"}};
    for (const Case& sum : cases) {
        languageColumn = sum.column;
        StartWith(0);
        // Writes the sum straight into the account, which allows values that no single product
        // costs and makes each case independent of the one before.
        MustWrite(
            GetProxy<AccountProxy>()->ChangeAccount([&](ClientRWTableAccount& row) { row.Recharge = sum.cents; }));
        Tap("Window_Login/FirstCharge");
        EXPECT_EQ(Find("Dialog_FirstChargeBonus/Sum").GetComponent<Label>()->Text(), sum.shown) << sum.cents;
        // Ends this run so that the next case can start the game anew in its own language.
        Quit();
    }
}

TEST_F(Shopping, TheStandInStoreWordsItsPricesAsTheLanguageWritesDollars) {
    languageColumn = "RU";
    StartWith(0);
    Tap("Window_Login/Shop");
    EXPECT_EQ(Find("Starter/Buy/Label").GetComponent<Label>()->Text(), "1,99\u00A0$");
    Tap("Starter/Buy");
    EXPECT_EQ(Find("StoreSheet/Sheet/Price").GetComponent<Label>()->Text(), "1,99\u00A0$");
    TapAndConfirm("StoreSheet/Cancel");
}

TEST_F(Shopping, PricesTakeTheFormOfALanguageChosenLaterAlsoAfterARestart) {
    // Changes the language as a player would, through the settings dialog. The menu's entries go
    // by the language's name, so the column is turned into that name first.
    const auto choose = [this](const char* column) {
        Tap("Window_Login/Settings");
        Tap("Dialog_Config/Language");
        Tap("PopupMenu/" + ToolLang::Instance().NameOfColumn(column));
        Tap("Dialog_Config/Close");
    };
    const auto expectPrices = [this](const char* starter, const char* handful) {
        Tap("Window_Login/Shop");
        EXPECT_EQ(Find("Starter/Buy/Label").GetComponent<Label>()->Text(), starter);
        EXPECT_EQ(Find("1001/Buy/Label").GetComponent<Label>()->Text(), handful);
        Tap("Window_Shop/Back");
    };
    StartWith(0);
    expectPrices("$1.99", "$0.99");
    choose("DE");
    expectPrices("1,99\u00A0$", "0,99\u00A0$");
    // Restarts without setting a language again, so the German form of the prices must come from
    // the choice that was kept.
    ComeBackAfter(1s);
    expectPrices("1,99\u00A0$", "0,99\u00A0$");
    choose("ES");
    expectPrices("1,99\u00A0US$", "0,99\u00A0US$");
}

TEST_F(Shopping, WithoutAStoreAPurchaseFailsAndChangesNothing) {
    provideServices = [provideOthers = provideServices] {
        provideOthers();
        // Registers an empty pointer over the store that the other services brought, so the
        // purchase has nothing to talk to and must end in the message for a failed one.
        Services::Provide<StoreService>(nullptr);
    };
    StartWith(0);
    Tap("Window_Login/Shop");
    Tap("Starter/Buy");
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg(ToolLang::LANG_ShopBuyFail));
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_EQ(Account().Recharge, 0);
    EXPECT_TRUE(IsShown("Starter/Buy"));
}

TEST_F(Shopping, AnOrderThatCouldNotBeRecordedArrivesAtTheNextStartAndNeverAgain) {
    StartWith(0);
    // Without its row in the history an order may give nothing: the coins and the card stay away
    // until the order can be recorded with them.
    RefuseEvery("INSERT", "ClientRWTableHistoryRecharge");
    Tap("MonthCard");
    BuyInStore("Inactive/Buy");
    ExpectError("refused");
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_EQ(MonthCardDays(), 0);

    // The card's dialog is not shown in this run.
    ComeBackAfter(1s);
    RunFor(2s);
    EXPECT_EQ(Gained(), Purse{.coins = 500});
    EXPECT_EQ(MonthCardDays(), 30);

    // The store never heard that the order was finished.
    StoreLedger ledger = StoreLedger::Load();
    // Makes the store hand out the paid order once more. The game has to know it from its history,
    // so the card stays at 30 days instead of 60 and no further 500 coins arrive, yet the order is
    // reported as finished again.
    ledger.orders.at(0).isFinished = false;
    ASSERT_TRUE(ledger.Save());
    ComeBackAfter(1s);
    RunFor(2s);
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_EQ(MonthCardDays(), 30);
    EXPECT_TRUE(StoreLedger::Load().orders.at(0).isFinished);
}

// Shares the purchase with which the tests of a lost or damaged save begin.
class PaidWithMoney : public Shopping {
protected:
    /// Buys a month card, and the 500 coins that come with it, after the start that keeps the set of copies: no coins
    /// and no card are in it. Quits, and gives the order's id.
    std::string BuyACardAfterTheCopies() {
        StartWith(0);
        ComeBackAfter(1s);
        Tap("MonthCard");
        BuyInStore("Inactive/Buy");
        EXPECT_EQ(Gained(), Purse{.coins = 500});
        // The id is read from the ledger while the order is known to be its first, so that tests
        // can later count the history rows that carry it.
        std::string orderId = StoreLedger::Load().orders.at(0).id;
        Quit();
        return orderId;
    }
};

TEST_F(PaidWithMoney, WhatWasPaidForOutlivesARestoreToAMomentBeforeIt) {
    const std::string orderId = BuyACardAfterTheCopies();
    // Sets the whole folder aside after the purchase, so both passes of the loop begin with the
    // same files and the first cannot influence the second.
    const TemporaryFolder kept;
    std::filesystem::copy(dataFolder.path, kept.path, std::filesystem::copy_options::recursive);
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");

    // A damaged page leaves the history to read; a save deleted whole leaves only the store's list of orders.
    for (const bool isDeleted : {false, true}) {
        SCOPED_TRACE(isDeleted);
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::copy(kept.path, dataFolder.path, std::filesystem::copy_options::recursive);
        if (isDeleted) {
            std::filesystem::remove(save);
        } else {
            ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableDailyMission")));
        }
        // The first start repairs the save and brings the purchase back. The second shows that
        // this happens once: the coins stay at 500, not 1000, and the order keeps a single row.
        for (int start = 0; start < 2; ++start) {
            BootToMenu();
            RunFor(2s);
            EXPECT_EQ(Account().Coin, 500);
            EXPECT_EQ(MonthCardDays(), 30);
            using Purchase = ClientRWTableHistoryRecharge;
            EXPECT_EQ(SaveDB().Table<Purchase>().Where(&Purchase::OrderId, orderId).Count(), 1);
            // The sum spent must count the order once as well, which is the price of its product
            // and not twice that.
            EXPECT_EQ(Account().Recharge, GetProxy<ShopProxy>()->GetItemByPayPoint("1010")->Price);
            // The gifts that the purchase reached may have been claimed in the moment lost: none is claimed twice.
            EXPECT_FALSE(GetProxy<RechargeProxy>()->IsAnyDrawEnable());
            EXPECT_TRUE(
                GetProxy<DailyMissionProxy>()->GetMissionRW(TableConsts::Mission_Id_First_Recharge)->IsDrawDone());
            if (start == 0) {
                ASSERT_TRUE(IsPanelOpening(PanelId::Dialog_Confirm));
                EXPECT_THAT(ConfirmText(), testing::HasSubstr(ToolLang::GetMsg("LANG_Data_PurchasesKept")));
            }
            Quit();
        }
    }
}

TEST_F(PaidWithMoney, WhatWasPaidForOutlivesASaveLostWithItsCopiesAndAnOldCardStaysRunOut) {
    const std::string orderId = BuyACardAfterTheCopies();
    // The card's term of 30 days ran out long before the save went, together with its copies. Losing it once more
    // gives the order once more in place of the first, and never both.
    now += 40 * 24h;
    // Starts 0 and 2 lose the save and its copies beforehand, while starts 1 and 3 are ordinary
    // ones that must add nothing to what the start before them gave back.
    for (int start = 0; start < 4; ++start) {
        if (start % 2 == 0) {
            RemoveCopies(dataFolder.path);
            std::filesystem::remove(dataFolder.path / (std::string(DatabaseNames::Save) + ".db"));
        }
        BootToMenu();
        RunFor(2s);
        EXPECT_EQ(Account().Coin, 500);
        // At 40 days after the purchase a term of 30 days has been over for 10. Counting from the
        // moment of recovery would wrongly show 30 here.
        EXPECT_EQ(MonthCardDays(), 0);
        EXPECT_FALSE(GetProxy<RechargeProxy>()->IsAnyDrawEnable());
        using Purchase = ClientRWTableHistoryRecharge;
        EXPECT_EQ(SaveDB().Table<Purchase>().Where(&Purchase::OrderId, orderId).Count(), 1);
        if (start % 2 == 0) {
            ASSERT_TRUE(IsPanelOpening(PanelId::Dialog_Confirm));
            EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_Lost"));
        }
        Quit();
    }
}

// The level progress keeps the days that the player has seen, which the lost save took with it.
TEST_F(PaidWithMoney, AClockSetBackBeforeTheSaveIsLostGivesTheOldCardNoDaysAgain) {
    BuyACardAfterTheCopies();
    now += 40 * 24h;
    // A start and an end at the later date let the game see that day before the clock goes back.
    Boot();
    Quit();
    // Leaves the clock one day after the purchase, where the card would by date alone have about
    // 29 days left. The later day already seen must outweigh the clock, so 0 is expected.
    now -= 39 * 24h;
    RemoveCopies(dataFolder.path);
    std::filesystem::remove(dataFolder.path / (std::string(DatabaseNames::Save) + ".db"));
    BootToMenu();
    RunFor(2s);
    EXPECT_EQ(Account().Coin, 500);
    EXPECT_EQ(MonthCardDays(), 0);
}

// The welcome leads on to the plans, and so does not say "next level" as the win window does.
TEST_F(Shopping, TheClubsWelcomeLeadsOnToThePlansInWordsOfItsOwn) {
    languageColumn = "ZH_CN";
    // The setting is switched on for this boot, since the welcome is the first thing the test
    // looks for.
    Boot([] { Settings().IsEnableSubscription1 = true; });
    EXPECT_EQ(Find("Dialog_Subscription1/Next/Label").GetComponent<Label>()->Text(), "继续");
    Tap("Dialog_Subscription1/Next");
    EXPECT_TRUE(IsShown("Dialog_Subscription1/Choice"));
}

TEST_F(Shopping, ASubscriptionShowsItsNoticePaysDailyAndRunsOut) {
    StartWith(0);
    Restart(9h);
    Tap("Dialog_Subscription2/Week");
    Tap("Dialog_Subscription2/Join");
    Tap("StoreSheet/Buy");
    RunFor(1s);
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_Subscription2));
    Tap("Dialog_Confirm/Ok");
    // Keeps the first payment whole, so that the one a day later can be compared in every currency
    // and not just in coins.
    const Purse daily = Gained();
    EXPECT_EQ(daily.coins, 150);

    ComeBackAfter(1s);
    EXPECT_EQ(Gained(), Purse{});
    ComeBackAfter(24h);
    EXPECT_EQ(Gained(), daily);
    // By now more than eight days have passed since a week was bought. The subscription is over,
    // and the days on which the player stayed away are not paid afterwards.
    ComeBackAfter(7 * 24h);
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_FALSE(Account().IsSubscriptionBool());
}

TEST_F(Shopping, ASubscriptionThatCannotBeRecordedBeginsOnlyWithItsOrder) {
    StartWith(0);
    OpenDialog(PanelId::Dialog_Subscription2);
    // The refusal starts after the dialog is open and before the purchase, so it is the order's
    // own row that fails.
    RefuseEvery("INSERT", "ClientRWTableHistoryRecharge");
    Tap("Dialog_Subscription2/Week");
    Tap("Dialog_Subscription2/Join");
    Tap("StoreSheet/Buy");
    ExpectError("refused");
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_NotSaved"));
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_FALSE(Account().IsSubscriptionBool());

    // The next start takes up the order that the store still holds. One recharge in the list shows
    // that the failed attempt left no row beside it.
    ComeBackAfter(1s);
    RunFor(2s);
    EXPECT_TRUE(Account().IsSubscriptionBool());
    EXPECT_EQ(GetProxy<AccountProxy>()->GetRecharges().size(), 1);
}

TEST_F(Shopping, TheSubscriptionOfferDismissedForTodayWaitsADay) {
    StartWith(0);
    Restart(9h);
    Tap("Dialog_Subscription2/NotToday");
    // Each tap flips the tick, so after three it is set, and closing the dialog in that state is
    // what puts the offer off.
    Tap("Dialog_Subscription2/NotToday");
    EXPECT_FALSE(IsShown("Dialog_Subscription2/Tick"));
    Tap("Dialog_Subscription2/NotToday");
    EXPECT_TRUE(IsShown("Dialog_Subscription2/Tick"));
    Tap("Dialog_Subscription2/Close");

    // The restart with 9h still falls within the dismissal, and the one with 16h lies beyond it.
    Restart(9h);
    RunFor(2s);
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_Subscription2));
    Restart(16h);
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_Subscription2); });
    EXPECT_TRUE(IsShown("Dialog_Subscription2/Tick"));
}

TEST_F(Shopping, ASkinIsPaidForOnlyWhenItArrivesAndStaysWorn) {
    StartWith(400);
    Tap("Skins");
    TapAndConfirm("203_40200003/Buy");
    EXPECT_EQ(Gained(), Purse{});

    // The skin's row cannot be stored here, so the 300 coins must stay too: payment and goods
    // succeed or fail together.
    RefuseEvery("INSERT", "ClientRWTableWareHouse");
    TapAndConfirm("202_40200002/Buy");
    ExpectError("refused");
    EXPECT_EQ(Gained(), Purse{});

    ComeBackAfter(1s);
    Tap("Skins");
    Tap("202_40200002/Buy");
    Tap("202_40200002/Use");
    EXPECT_EQ(Gained(), Purse{.coins = -300});
    // The skin worn before offers its Use button again, which shows that the new one took its
    // place.
    EXPECT_TRUE(IsShown("201_40200001/Use"));
    ComeBackAfter(24h);
    EXPECT_TRUE(GetProxy<WareHouseProxy>()->GetSkin("40200002").value().IsEquipBool());
}

TEST_F(Shopping, ASkinThatCostsMoreThanThePlayerHasSaysWhichCurrencyLacksAndHowMuch) {
    struct Case {
        const char* tile;
        const char* told;
    };
    // The amounts are what is missing, not the price: with 100 coins a skin for 300 lacks 200, and
    // with 5 stars one for 20 lacks 15.
    const Case cases[] = {
        {"202_40200002/Buy", "Not enough coins: you need 200 more."},
        {"205_40200005/Buy", "Not enough bonus stars: you need 15 more."},
    };
    StartWith(100);
    MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Star = 5; }));
    Tap("Skins");
    for (const Case& skin : cases) {
        Tap(skin.tile);
        EXPECT_EQ(ConfirmText(), skin.told);
        Tap("Dialog_Confirm/Ok");
    }
    // The 5 stars written above count as a gain, so this result means that neither refusal took
    // anything.
    EXPECT_EQ(Gained(), (Purse{.stars = 5}));
}

TEST_F(Shopping, AChapterIsBoughtPlayedAndRemembered) {
    StartWith(900);
    // The parentheses matter: they make thirty entries of 3, where braces would make a list of the
    // two numbers 30 and 3.
    PassLevels(std::vector(30, 3));
    ComeBackAfter(1s);
    Tap("Window_Login/Extra");
    // With 900 coins and 600 more needed, this chapter costs 1500. The next purchase, at 800,
    // fits.
    Tap("Covers/dlc_19100003/Buy");
    EXPECT_EQ(ConfirmText(), "Not enough coins: you need 600 more.");
    Tap("Dialog_Confirm/Ok");
    Tap("Covers/dlc_19100001/Free");
    EXPECT_EQ(Gained(), Purse{});
    Tap("Covers/dlc_19100002/Buy");
    EXPECT_EQ(Gained(), Purse{.coins = -800});

    Tap("Covers/dlc_19100001/Play");
    RunUntil([] { return IsPanelOpening(PanelId::Window_Battle); });
    RunFor(2s);
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    // Waits for the win window before leaving, so the pass has been dealt with when the game
    // restarts.
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    ComeBackAfter(1s);
    EXPECT_EQ(Battle().GetPassedLevel(TableConsts::GateTypes::DLC, "19100001"), 1);
    // The chapter played last is remembered, not the one bought last, which was 19100002.
    EXPECT_EQ(GetProxy<DLCProxy>()->GetLastPlay().value().Id, "19100001");
}

}  // namespace
}  // namespace VeskGame

/*
 * Follows a won or lost level through the windows that come after it. Each test enters a small
 * level, usually wins it with Win(), and then taps through stars, offers, ads and the way onward,
 * comparing the account before and after. Ads are scripted: a tap starts one, and the test decides
 * whether it is finished, skipped or failed. An offer in the win window is not left to chance,
 * since ChooseOffer refreshes that window until the wanted one appears.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/items/WareHouseProxy.h"
#include "play/windows/WinOffers.h"
#include "support/Level.h"
#include "support/RefusedWrites.h"
#include "support/ScriptedAds.h"

namespace VeskGame {
namespace {

class Results : public Level {
protected:
    // Asks the proxy at each call and returns a copy, so a number kept from before a win stays as
    // it was.
    static ClientRWTableAccount Account() { return GetProxy<AccountProxy>()->Account().value(); }

    /// Two boxes on a wide stone, with ten seconds between the first drop and the last.
    static LevelSketch TwoBoxes() {
        return {.fixed = {{ShapeIds::Stone, {0, -4}, {3, 0.5f}}},
                .tray = {{ShapeIds::Box, {-1, -3}, {0.5f, 0.5f}}, {ShapeIds::Box, {1, -3}, {0.5f, 0.5f}}},
                .passTime = 10};
    }

    void Win() {
        PlaySolution();
        // Waits for the button and not just for the level to be passed, because the tests tap in
        // this window next.
        RunUntil([this] { return IsShown("Window_GameWin/Next"); });
    }

    /// Has the win window choose again until it shows that offer.
    void ChooseOffer(const std::string& name) {
        // Needs the win window to be open already. The flag is set again in each round, before the
        // refresh that chooses.
        RunUntil([&] {
            Battle().IsAdRefreshEnable = true;
            GetPanelById(PanelId::Window_GameWin)->Refresh();
            return IsShown("WinOffers/" + name);
        });
    }

    const std::shared_ptr<ScriptedAds> ads = ScriptedAds::UseIn(*this);
};

TEST_F(Results, ALevelGivesItsExperienceAndLevelUpCoinsOnce) {
    EnterLevel(TwoBoxes());
    // Read before the win, so that the 20 coins are measured as a difference and not as a total.
    const int coins = Account().Coin;
    Win();
    EXPECT_EQ(Account().UserLevel, 2);
    EXPECT_EQ(Account().Coin, coins + 20);
    EXPECT_TRUE(IsShown("ChestOpen") && IsShown("Window_GameWin/Star3/Lit"));

    Tap("Window_GameWin/Again");
    Win();
    // The second win of the same level adds no experience and leaves the chest closed. Playing
    // again after a win is not counted as a failure either.
    EXPECT_EQ(Account().UserExp, 0);
    EXPECT_EQ(Account().FailCount, 0);
    EXPECT_TRUE(IsShown("ChestClosed"));

    Tap("Window_GameWin/Home");
    RunUntil([] { return IsPanelOpening(PanelId::Window_Login); });
}

TEST_F(Results, ASlowWinOffersThreeStarsForAFinishedAdOnly) {
    EnterLevel(TwoBoxes());
    // Slow enough to lose the third star, so the star dialog comes before the win window.
    PlaySolution(5s);
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_CollectStar); });
    EXPECT_TRUE(IsShown("Dialog_CollectStar/Star2/Lit") && !IsShown("Dialog_CollectStar/Star3/Lit"));

    Tap("Dialog_CollectStar/Watch");
    ads->Skip();
    RunFor(2s);
    // A skipped ad changes nothing and the dialog stays open, which the second tap on the same
    // button relies on.
    EXPECT_EQ(Battle().GetWinStar(), 2);

    Tap("Dialog_CollectStar/Watch");
    ads->Finish();
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    EXPECT_EQ(Battle().GetWinStar(), 3);
    EXPECT_FALSE(IsShown("Dialog_CollectStar"));
}

TEST_F(Results, AClosedDrawDialogGrantsNoExperienceForALevelNotYetWon) {
    EnterLevel(TwoBoxes());
    Win();
    ChooseOffer("Gacha");
    Tap("WinOffers/Gacha");
    ads->Finish();
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_Gacha); });
    CloseDialog(PanelId::Dialog_Gacha);
    Tap("Window_GameWin/Next");

    // Next has moved on to a level without a win. Passing through the pause window and back must
    // not give that level the experience of the draw closed before.
    OpenPanel(PanelId::Window_Pause);
    Tap("Window_Pause/Resume");
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Battle));
    EXPECT_EQ(Account().UserExp, 0);
    EXPECT_FALSE(Battle().IsExpDrawDone());
}

TEST_F(Results, ADrawOfferOpensItsDrawForAFinishedAdOnly) {
    EnterLevel(TwoBoxes());
    Win();
    struct Offer {
        std::string name;
        PanelId dialog;
    };
    for (const Offer& offer : {Offer{"Gacha", PanelId::Dialog_Gacha}, Offer{"Lottery", PanelId::Dialog_Lottery}}) {
        // Read anew for each offer, as the finished ad of the round before has already raised it.
        // If it was 0 at first, Gacha makes it 1 and Lottery starts from 1 and ends at 2.
        const int watched = Account().AdWatchTimes;
        ChooseOffer(offer.name);
        Tap("WinOffers/" + offer.name);
        ads->Skip();
        RunFor(1s);
        EXPECT_FALSE(IsPanelOpening(offer.dialog)) << offer.name;
        EXPECT_EQ(Account().AdWatchTimes, watched) << offer.name;

        // Chosen once more, so that the second try does not depend on what the window shows after
        // a skipped ad.
        ChooseOffer(offer.name);
        Tap("WinOffers/" + offer.name);
        ads->Finish();
        RunUntil([&] { return IsPanelOpening(offer.dialog); });
        EXPECT_EQ(Account().AdWatchTimes, watched + 1) << offer.name;
        CloseDialog(offer.dialog);
    }
}

TEST_F(Results, TheSkinOfferRentsAndEquipsItsSkin) {
    EnterLevel(TwoBoxes());
    Win();
    ChooseOffer("Skin");
    // Kept before the tap, because the window may offer another skin once this one is rented.
    const std::string skinId = Find("WinOffers").GetComponent<WinOffers>()->CurrentSkin->ItemId;
    Tap("WinOffers/Try");
    ads->Finish();
    Tap("Dialog_Confirm/Ok");

    const auto skin = GetProxy<WareHouseProxy>()->GetSkin(skinId).value();
    EXPECT_TRUE(skin.IsEquipBool() && skin.IsRentBool());
    EXPECT_EQ(skin.RentDurationTime, 86400);
    EXPECT_TRUE(IsShown("Window_GameWin/Extra"));
}

TEST_F(Results, ASkinThatCannotBeRentedIsToldAndNotWorn) {
    EnterLevel(TwoBoxes());
    Win();
    ChooseOffer("Skin");
    const std::string skinId = Find("WinOffers").GetComponent<WinOffers>()->CurrentSkin->ItemId;
    // Renting a skin that the player does not have adds a row, so it is the INSERT that has to be
    // refused. No row may exist afterwards.
    RefuseEvery("INSERT", "ClientRWTableWareHouse");
    Tap("WinOffers/Try");
    ads->Finish();
    RunUntil([this] { return IsShown("Dialog_Confirm"); });
    ExpectError("refused");
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_NotSaved"));
    EXPECT_FALSE(GetProxy<WareHouseProxy>()->GetSkin(skinId));

    Tap("Dialog_Confirm/Ok");
    EXPECT_TRUE(IsShown("Window_GameWin/Next"));
}

TEST_F(Results, WithoutAnAdTheOfferIsToFollowOrToShare) {
    EnterLevel(TwoBoxes());
    // Set before the win, so that the win window already finds no ad when it opens.
    ads->SetReady(false);
    Win();
    ChooseOffer("Follow");
    Tap("WinOffers/Follow");
    EXPECT_THAT(openedUrls, testing::ElementsAre(Settings().FacebookUrl));

    ChooseOffer("Share");
    Tap("WinOffers/Share");
    EXPECT_EQ(Account().ShareCount, 1);
    EXPECT_EQ(CountInLog("needs your help! " + Settings().AppRateUrl), 1);
}

TEST_F(Results, TheNextLevelFollowsAnInterstitialEvenWhenThatFails) {
    EnterLevel(TwoBoxes());
    // Both settings are changed before the win, so that the very first Next brings up an ad.
    Settings().InterstitialAfterWin = 0;
    Settings().InterstitialIntervalWin = 1;
    Win();
    Tap("Window_GameWin/Next");
    ASSERT_TRUE(ads->IsShowing());

    ads->Fail();
    RunUntil([] { return IsPanelOpening(PanelId::Window_Battle); });
    // The failed ad must not hold the player back: after level 2 comes level 3.
    EXPECT_EQ(Battle().CurrGateDataRO->Num, 3);
}

TEST_F(Results, EnoughStarsLeadToTheExtraChaptersAndBackToTheMenu) {
    EnterLevel(TwoBoxes());
    // A single win with three stars now reaches the limit.
    Settings().UnlockNeedStarDLC = 3;
    Win();
    Tap("Window_GameWin/Extra/Go");
    RunUntil([] { return IsPanelOpening(PanelId::Window_DLC); });
    ClosePanel();
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Login));
}

TEST_F(Results, TheLoseWindowRestartsTheLevel) {
    EnterLevel(TwoBoxes());
    // One drop moves the list on from its start; without it the last check would hold even if
    // nothing was restarted.
    Drop({0, -2});
    OpenPanel(PanelId::Window_GameLose);
    Tap("Window_GameLose/Again");
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Battle));
    EXPECT_EQ(Battle().ModePlay->CurrListIndex, 0);
}

}  // namespace
}  // namespace VeskGame

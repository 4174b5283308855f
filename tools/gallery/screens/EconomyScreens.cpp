/*
 * Brings the shop, skins, chapters, bonuses, missions and draws into the states worth seeing. Most
 * screens start from BootSettled or from a level, then open their dialog by the button a player
 * would tap or directly by its id. Progress is written straight through the proxies where playing
 * for it would take long. The German variants set the language column and call the function of the
 * English screen, which therefore has to stand above them.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/UIController.h"
#include "economy/chapters/DLCProxy.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/paid/RebateProxy.h"
#include "economy/shop/ShopProxy.h"
#include "gallery/GalleryScreen.h"
#include "support/Harness.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

/// A player with coins to spend, whose game has heard from the server.
void BootSettled(Harness& game) {
    // The function handed to BootToMenu prepares the account and the server time as part of the
    // boot. Setting the server's time to the phone's leaves no difference between the two clocks.
    game.BootToMenu([] {
        SetServerSec(PhoneSec());
        MustWrite(GetProxy<AccountProxy>()->AddItem(TableConsts::Item_Id_Coin, 1040, AccountProxy::Reason::Reward));
    });
}

void OpenFromMenu(Harness& game, const std::string& button) {
    BootSettled(game);
    game.Tap("Window_Login/" + button);
}

// Reports the payment to ShopProxy directly, without passing through the store's own sheet, and
// then opens the dialog that shows its effect.
void OpenAfterBuying(Harness& game, const std::string& payPoint, const std::string& button) {
    BootSettled(game);
    MustWrite(GetProxy<ShopProxy>()->OnPayDone(true, payPoint, "order"));
    // Closes the confirmation so that the next tap can reach the button on the menu.
    CloseDialog(PanelId::Dialog_Confirm);
    game.Tap(button);
}

void OpenInLevel(Harness& game, PanelId dialog) {
    LevelPlayer(game).EnterLevel(2);
    OpenDialog(dialog);
}

// Shows a chapter that is bought, was played last and has four levels passed with 3, 2, 3 and 3
// stars. All of it is written before the window opens.
void OpenChapters(Harness& game) {
    BootSettled(game);
    DLCProxy& chapters = *GetProxy<DLCProxy>();
    // Buying comes after BootSettled has added the coins, and anything but Done counts as a
    // failure.
    MustWrite(chapters.BuyDLC(chapters.GetDLCRO("19100002").value()) == Written::Done);
    chapters.SaveLastPlay("19100002");
    PassLevels({3, 2, 3, 3}, "19100002");
    OpenPanel(PanelId::Window_DLC);
}

}  // namespace

GALLERY_SCREEN(EconomyShop) {
    OpenFromMenu(game, "Shop");
}

GALLERY_SCREEN(EconomyShopClub) {
    OpenFromMenu(game, "Shop");
    game.TurnWheel({0, 0}, -30);
}

GALLERY_SCREEN(EconomyStoreSheet) {
    OpenFromMenu(game, "Shop");
    // Goes one step further than EconomyShop, by tapping to buy the starter offer.
    game.Tap("Starter/Buy");
}

GALLERY_SCREEN(EconomyCoinStall) {
    OpenFromMenu(game, "Campaign");
    game.Tap("Dialog_Campaign/Go");
}

GALLERY_SCREEN(EconomySkinThemes) {
    OpenFromMenu(game, "Skins");
    game.Tap("202_40200002/Buy");
}

GALLERY_SCREEN(EconomySkinFaces) {
    OpenFromMenu(game, "Skins");
    game.Tap("FaceTab");
}

GALLERY_SCREEN(EconomySkinPlaces) {
    OpenFromMenu(game, "Skins");
    // Adds one place as a rented item, so that the tab shows a rental next to the other places. It
    // is added before the tab is tapped.
    auto rented = ClientROTableRewardData::Create("40300003", 1);
    rented.IsRent = 1;
    rented.RentDurationTime = 7200;
    MustWrite(GetProxy<AccountProxy>()->AddItem(rented, AccountProxy::Reason::Reward));
    game.Tap("PlaceTab");
}

GALLERY_SCREEN(EconomyChapters) {
    OpenChapters(game);
}

GALLERY_SCREEN(EconomyChapterLevels) {
    OpenChapters(game);
    game.Tap("Covers/dlc_19100002/Levels");
}

GALLERY_SCREEN(EconomyClubWelcome) {
    // Boots with the subscription already switched on in the settings, where most screens here go
    // through BootToMenu.
    game.Boot([] { Settings().IsEnableSubscription1 = true; });
}

GALLERY_SCREEN(EconomyClubOffer) {
    game.BootToMenu();
    // Starts the game a second time, nine hours on.
    game.Restart(9h);
}

GALLERY_SCREEN(EconomyDailyBonus) {
    // The archive is written during the boot, so the menu already finds day 2 when it comes up.
    game.BootToMenu([] { MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive({.Id = "1000", .Day = 2})); });
}

GALLERY_SCREEN(EconomyDailyBonusGerman) {
    game.languageColumn = "DE";
    ShowEconomyDailyBonus(game);
}

GALLERY_SCREEN(EconomyDailyBonusTaken) {
    game.BootToMenu([] { MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive({.Id = "1000", .Day = 2})); });
    // Takes both the plain reward and the one for an ad before the dialog opens, so it opens with
    // nothing left to draw.
    GetProxy<DailyBonusProxy>()->DrawReward();
    GetProxy<DailyBonusProxy>()->DrawRewardAds();
    OpenDialog(PanelId::Dialog_DailyBonus);
}

GALLERY_SCREEN(EconomyMissions) {
    OpenFromMenu(game, "Missions");
    // Lets the dialog run for two frames before the missions are moved on under it.
    game.RunFrames(2);
    DailyMissionProxy& missions = *GetProxy<DailyMissionProxy>();
    missions.Progress(TableConsts::Mission_Id_Win_Times, 4);
    missions.Progress(TableConsts::Mission_Id_Cost_Coin, 60);
    missions.Progress(TableConsts::Mission_Id_Cost_GoldHint, 1);
    // Claims one mission and dismisses the confirmation, so the list shows a claimed mission among
    // the others.
    game.Tap("30000005/Claim");
    game.Tap("Dialog_Confirm/Ok");
}

GALLERY_SCREEN(EconomyMissionsGerman) {
    game.languageColumn = "DE";
    ShowEconomyMissions(game);
}

GALLERY_SCREEN(EconomyOnlineBonus) {
    BootSettled(game);
    // Written before the dialog opens, so that the first step can be claimed at once.
    Settings().TodayOnlineSec = 400;
    game.Tap("OnlineBonus");
    game.Tap("Step1/Claim");
    game.Tap("Dialog_Confirm/Ok");
}

GALLERY_SCREEN(EconomyOnlineBonusGerman) {
    game.languageColumn = "DE";
    ShowEconomyOnlineBonus(game);
}

GALLERY_SCREEN(EconomyMonthCard) {
    OpenFromMenu(game, "MonthCard");
}

GALLERY_SCREEN(EconomyMonthCardBought) {
    OpenAfterBuying(game, "1010", "MonthCard");
}

GALLERY_SCREEN(EconomyRebate) {
    OpenFromMenu(game, "Rebate");
}

GALLERY_SCREEN(EconomyRebateBought) {
    OpenFromMenu(game, "Rebate");
    game.Tap("Dialog_Rebate/Buy");
    game.Tap("Dialog_Confirm/Ok");
}

GALLERY_SCREEN(EconomyPurchaseGifts) {
    OpenAfterBuying(game, "1002", "FirstCharge");
}

GALLERY_SCREEN(EconomyCampaign) {
    OpenFromMenu(game, "Campaign");
}

GALLERY_SCREEN(EconomyGacha) {
    OpenInLevel(game, PanelId::Dialog_Gacha);
}

GALLERY_SCREEN(EconomyGachaDrawn) {
    OpenInLevel(game, PanelId::Dialog_Gacha);
    game.Tap("Ready/Spin");
    // Gives the spin time to end; Render adds its 0.6 seconds on top.
    game.RunFor(3s);
}

GALLERY_SCREEN(EconomyGachaGerman) {
    game.languageColumn = "DE";
    ShowEconomyGacha(game);
}

GALLERY_SCREEN(EconomyLotteryReady) {
    OpenInLevel(game, PanelId::Dialog_Lottery);
}

GALLERY_SCREEN(EconomyLottery) {
    OpenInLevel(game, PanelId::Dialog_Lottery);
    game.Tap("Ready/Spin");
    // Two seconds longer than the gacha gets for its spin.
    game.RunFor(5s);
}

GALLERY_SCREEN(EconomyBonusChain) {
    OpenFromMenu(game, "Chest");
    game.WatchAd();
}

GALLERY_SCREEN(EconomyGoldHint) {
    OpenInLevel(game, PanelId::Dialog_GoldHintAD);
    game.Tap("Dialog_GoldHintAD/Watch");
    game.WatchAd();
}

GALLERY_SCREEN(EconomyAdCard) {
    OpenFromMenu(game, "AdCoins");
    // Stops while the ad is still showing, whereas EconomyAdReward watches it to the end.
    game.RunFor(1s);
}

GALLERY_SCREEN(EconomyAdReward) {
    OpenFromMenu(game, "AdCoins");
    game.WatchAd();
}

GALLERY_SCREEN(EconomyMenu) {
    BootSettled(game);
}

}  // namespace VeskGame

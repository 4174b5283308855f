/*
 * Presses a reward button, built from inline UI text, and checks what is paid and which dialog
 * follows. BootWithButton has to run before the other helpers, as it records the coins that Earned
 * subtracts. The readiness test puts in a scripted service before booting, while the others play
 * the ad through WatchAd and DismissAd.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/ui/UIController.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UiEvents.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

namespace VeskGame {
namespace {

class RewardButton : public Game {
protected:
    void BootWithButton() {
        BootToMenu();
        // The baseline lets Earned count just what the videos paid, whatever the account starts
        // with.
        coinsAtStart = Account().Coin;
        AddUi(R"(
            name: Video
            use: UI/Button
            Panel: {depth: 200}
            WidgetRewardAdBtn: {goBtnAds: ., goTipNew: Ready, goTipNone: Empty, adsRewardCoin: 30}
            children: [{name: Ready}, {name: Empty}])");
        RunFrames(2);
    }

    static ClientRWTableAccount Account() { return GetProxy<AccountProxy>()->Account().value(); }
    int Earned() const { return Account().Coin - coinsAtStart; }
    std::string Amount() { return Find("Dialog_AdsRewarded/Amount").GetComponent<Label>()->Text(); }

    int coinsAtStart = 0;
};

TEST_F(RewardButton, EachVideoWatchedToItsEndPaysOnceAndOneClosedSoonerPaysNothing) {
    BootWithButton();
    Tap("Video");
    WatchAd();
    EXPECT_EQ(Amount(), "+30");
    Tap("Dialog_AdsRewarded/Again");
    WatchAd();
    // Two complete videos at 30 coins each.
    EXPECT_EQ(Earned(), 60);

    Tap("Dialog_AdsRewarded/Again");
    // Closing after 2.5 seconds is too soon: the dialog shows +0 without an Again button, and
    // neither the coins nor AdWatchTimes move.
    RunFor(2.5s);
    DismissAd();
    EXPECT_EQ(Amount(), "+0");
    EXPECT_FALSE(IsShown("Dialog_AdsRewarded/Again"));
    Tap("Dialog_AdsRewarded/Done");
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_AdsRewarded));
    EXPECT_EQ(Earned(), 60);
    EXPECT_EQ(Account().AdWatchTimes, 2);
}

TEST_F(RewardButton, TheCardTakesEveryPressAndTheBannerNone) {
    BootWithButton();
    ASSERT_TRUE(IsShown("AdBanner/Strip"));
    // Null means that nothing takes a press at this point, which is as good as a hit on something
    // outside the banner.
    const HitBox* atBanner = UiEvents::FrontmostAt({540, 62});
    EXPECT_FALSE(atBanner && atBanner->Owner().IsWithin(Find("AdBanner")));

    Tap("Video");
    // The video card now covers the button, so a second tap cannot reach it and throws.
    EXPECT_THROW(Tap("Video"), std::runtime_error);
}

TEST_F(RewardButton, FollowsWhetherAVideoIsReady) {
    const auto service = ScriptedAds::UseIn(*this);
    BootWithButton();
    EXPECT_TRUE(IsShown("Video/Ready"));
    Tap("Video");
    service->Finish();
    RunFrames(2);

    // The change has to reach both the button's label and the dialog that is already open.
    service->SetReady(false);
    EXPECT_TRUE(IsShown("Video/Empty"));
    EXPECT_FALSE(IsShown("Dialog_AdsRewarded/Again"));
    Tap("Dialog_AdsRewarded/Done");
    Tap("Video");
    // Without a video the press opens a confirm dialog and starts no show, so shows stays at 1.
    EXPECT_TRUE(IsPanelOpening(PanelId::Dialog_Confirm));
    EXPECT_EQ(service->shows, 1);
    EXPECT_EQ(Earned(), 30);
}

TEST_F(RewardButton, NoResultReachesAButtonThatIsGone) {
    BootWithButton();
    Tap("Video");
    // The button goes while its video is still running, so the outcome arrives with nobody left to
    // open the dialog.
    Find("Video").Destroy();
    WatchAd();
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_AdsRewarded));
}

}  // namespace
}  // namespace VeskGame

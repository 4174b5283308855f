/*
 * Follows a new player from the first start through the guided level, and back in again after a
 * restart. The tests begin once the consent dialog is accepted, and read the tutorial's progress
 * from the name of the animation that the hand is playing.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/ui/UIController.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/ui/Label.h"
#include "support/Harness.h"
#include "support/Level.h"

namespace VeskGame {
namespace {

class FirstRun : public Level {
protected:
    void SetUp() override {
        Boot();
        Tap("Dialog_GDPR/Ok");
    }

    std::string HandStep() { return Find("Tutorial/Hand").GetComponent<Skeleton>()->AnimationName(); }

    /// Lets go where the hand does at the end of its drag.
    void FollowTheHand() {
        const Skeleton& hand = *Find("Tutorial/Hand").GetComponent<Skeleton>();
        // The drag plays on while this runs, so the position has to be read afterwards.
        RunFor(1.8s);
        TapAt(hand.CurrentPose().bones.front().origin);
    }
};

TEST_F(FirstRun, ANewPlayerIsLedThroughTheFirstLevelAndKeepsItsStars) {
    EXPECT_EQ(GetPanelById(PanelId::Window_Login), nullptr);
    // Waits for the animation to begin anew, so that the 1.8 seconds in FollowTheHand() end where
    // the drag does.
    RunUntil([this] { return Find("Tutorial/Hand").GetComponent<Skeleton>()->Current()->time < 0.05f; });
    EXPECT_EQ(HandStep(), "01");
    FollowTheHand();
    EXPECT_EQ(HandStep(), "02");
    FollowTheHand();
    EXPECT_FALSE(IsShown("Tutorial/Hand"));

    RunUntil([] { return IsPanelOpening(PanelId::Dialog_GoRate); });
    Tap("Dialog_GoRate/Close");
    Tap("Window_GameWin/Next");
    EXPECT_EQ(Battle().CurrGateDataRO->Num, 2);
    EXPECT_FALSE(IsShown("Tutorial/Hand") || IsShown("Dialog_GDPR"));

    BootToMenu();
    // The three stars of the first level have to come from the save, since the game was started
    // again.
    EXPECT_THAT(Find("Attach_Resource/Stars/Label").GetComponent<Label>()->Text(), testing::StartsWith("3/"));
    Tap("Play");
    RunUntil([] { return IsPanelOpening(PanelId::Window_Battle); });
    EXPECT_EQ(Battle().CurrGateDataRO->Num, 2);
}

TEST_F(FirstRun, TheHandStartsOverAfterAFallAndEndsWithASkip) {
    // Far to the side, so the shape falls; the hand goes on to its second step all the same, and
    // returns to "01" with the restart.
    Drop({4.8f, 0});
    EXPECT_EQ(HandStep(), "02");
    AwaitOutcome();
    AwaitRestart();
    EXPECT_EQ(HandStep(), "01");

    // Pays for the skip below.
    MustWrite(GetProxy<AccountProxy>()->AddItem(TableConsts::Item_Id_Coin, 400, AccountProxy::Reason::Reward));
    Tap("Window_Battle/Hint");
    Tap("Window_Battle/Skip");
    EXPECT_EQ(Battle().Attempt(), AttemptState::Passed);
    EXPECT_FALSE(IsShown("Tutorial/Hand"));
}

TEST_F(FirstRun, TheFirstBattleDialogCanBeClosedOnlyAfterItsCountDown) {
    OpenDialog(PanelId::Dialog_BattleTutorial);
    RunFor(1.5s);
    // After 1.5 seconds the label still says 2, and after 3.1 in all the button is there, as fits
    // three seconds rounded up.
    EXPECT_EQ(Find("Waiting/Label").GetComponent<Label>()->Text(), "(2s)");
    EXPECT_FALSE(IsShown("Dialog_BattleTutorial/Ok"));

    RunFor(1.6s);
    Tap("Dialog_BattleTutorial/Ok");
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_BattleTutorial));
    OpenDialog(PanelId::Dialog_BattleTutorial);
    // The wait belongs to the first opening; the second shows the button at once.
    EXPECT_TRUE(IsShown("Dialog_BattleTutorial/Ok"));
}

}  // namespace
}  // namespace VeskGame

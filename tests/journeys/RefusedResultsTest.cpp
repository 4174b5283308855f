/*
 * Makes single writes fail during play and checks what the player is told and what the save holds
 * afterwards. The tests refuse an operation on a table, fill the disk or rename the data folder,
 * then do the thing that writes. They wait for the not-saved notice and compare the account, the
 * level rows and the open windows with the state before. Where the refusal begins matters: set
 * before the solution is played it meets the pass itself, set after it meets only what follows.
 */
#include <filesystem>
#include <ostream>

#include "core/data/chapters/ChapterFolder.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/chapters/DLCProxy.h"
#include "support/Economy.h"
#include "support/EditorDriver.h"
#include "support/FullDisk.h"
#include "support/Progress.h"
#include "support/RefusedWrites.h"
#include "support/ScriptedAds.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;

constexpr auto Chapter = TableConsts::DefaultChapterIdNormal;

const LevelSketch Tower{.fixed = {{ShapeIds::Stone, {0, -4.5f}, {3, 0.5f}}},
                        .tray = {{ShapeIds::Box, {0, -3}}, {ShapeIds::Box, {0, -1}}}};

/// Gives a folder another name while it lives, as a player may while the game runs.
class RenamedFolder {
public:
    // The parameter is moved from by the time `renamed` is built, hence `this->folder`, which must
    // stay declared before `renamed`. This rename throws if it fails, so a test never goes on with
    // the folder still in place.
    explicit RenamedFolder(Path folder) : folder(std::move(folder)), renamed(this->folder.string() + "-renamed") {
        std::filesystem::rename(this->folder, renamed);
    }
    // A copy would name the folder back a second time, and too early.
    RenamedFolder(const RenamedFolder&) = delete;
    RenamedFolder& operator=(const RenamedFolder&) = delete;
    ~RenamedFolder() {
        // The error code keeps the rename from throwing out of a destructor. A failure to name the
        // folder back therefore passes without a word here.
        std::error_code ignored;
        std::filesystem::rename(renamed, folder, ignored);
    }

private:
    Path folder;
    Path renamed;
};

/// A result whose write is refused is not shown as done: the player is told, and the save is as it was.
class RefusedResults : public Economy, public EditorDriver {
protected:
    // Economy is the first base, so the Harness inside it is complete when EditorDriver receives
    // it. Swapping the bases would hand over a Harness that is not yet constructed.
    RefusedResults() : EditorDriver(static_cast<Harness&>(*this)) {}

    // The row of level 2, read anew at each call; value() throws if there is no such row.
    static ClientRWTableGate Saved() { return Battle().GetGateRW(GateTypes::Normal, Chapter, 2).value(); }

    bool IsNotSavedShown() {
        // The same dialog carries other questions too, so its text decides. IsShown comes first,
        // and the text is not asked for while no dialog is there.
        return IsShown("Dialog_Confirm/Description") && ConfirmText() == ToolLang::GetMsg("LANG_Data_NotSaved");
    }

    /// Reads that the pass was not saved, and comes back to the menu a while later.
    void ReadNotSavedAndGoBackToTheMenu() {
        RunUntil([this] { return IsNotSavedShown(); });
        Tap("Dialog_Confirm/Ok");
        AwaitRestart();
        Tap("Window_Battle/Back");
        RunUntil([] { return IsPanelOpening(PanelId::Window_Login); });
        // Gives the menu time to bring up a second notice, which the callers then check is absent.
        RunFor(2s);
    }

    /// The refusal is logged, and the player is told of it.
    void AwaitNotSavedNotice(Seconds limit = 15s) {
        RunUntil([this] { return IsNotSavedShown(); }, limit);
        ExpectError("refused");
    }

    /// Watches the ad behind `button` while `table` refuses every update.
    void WatchAdWhileRefused(const char* button, const char* table) {
        // The refusal must stand before the ad finishes, because the write that it is to meet
        // follows the finished ad.
        RefuseEvery("UPDATE", table);
        Tap(button);
        ads->Finish();
        AwaitNotSavedNotice();
    }

    // The 1000 coins written here are the amount that ExpectNothingWon compares with, so that
    // check belongs after this one.
    void EnterWithSkipAtHand() {
        EnterLevel(Tower);
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 1000; }));
        Tap("Hint/Button");
        RunFor(0.5s);
    }

    void ExpectNothingWon() {
        EXPECT_EQ(Saved().Star, 0);
        EXPECT_FALSE(Battle().IsLevelUnlock(GateTypes::Normal, Chapter, 3));
        EXPECT_EQ(Account().WinCount, 0);
        EXPECT_EQ(Account().Coin, 1000);
        EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_Cutscene) || IsPanelOpening(PanelId::Window_GameWin));
    }

    // Initialized after the bases and before a test body runs, so the scripted ads are in place
    // before any boot.
    const std::shared_ptr<ScriptedAds> ads = ScriptedAds::UseIn(*this);
};

struct Refusal {
    const char* what;
    const char* operation;
    const char* table;
    // Chooses the way to pass the level: the skip button if true, the played solution if not.
    bool isSkip = false;
};

// Lets GoogleTest print the words of a case instead of the bytes of the struct. It has to stay in
// the namespace of Refusal to be found.
std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
    return out << refusal.what;
}

class RefusedPass : public RefusedResults, public testing::WithParamInterface<Refusal> {};

// Checks twice that nothing was won: while the notice is open, and three seconds after the restart
// that follows it, when a late reward or window would show.
TEST_P(RefusedPass, IsToldAndNeitherPaidNorCountedNorCelebrated) {
    EnterWithSkipAtHand();
    RefuseEvery(GetParam().operation, GetParam().table);
    if (GetParam().isSkip) {
        Tap("Skip");
        // A refused skip leaves the attempt open, while a played solution counts as passed in the
        // level even though its save fails.
        EXPECT_EQ(Battle().Attempt(), AttemptState::Open);
    } else {
        EXPECT_EQ(PlaySolution(), AttemptState::Passed);
    }
    RunFor(1s);
    ExpectError("refused");
    EXPECT_TRUE(IsNotSavedShown());
    ExpectNothingWon();

    Tap("Dialog_Confirm/Ok");
    AwaitRestart();
    RunFor(3s);
    ExpectNothingWon();
}

// Two rows refuse the same UPDATE of ClientRWTableGate, once under a win and once under a skip;
// isSkip alone sets them apart. The INSERT row refuses the entry for level 3, not the pass of
// level 2.
INSTANTIATE_TEST_SUITE_P(, RefusedPass,
                         testing::Values(Refusal{"the pass of a win", "UPDATE", "ClientRWTableGate"},
                                         Refusal{"the next level of a win", "INSERT", "ClientRWTableGate"},
                                         Refusal{"the count of a win", "UPDATE", "ClientRWTableAccount"},
                                         Refusal{"the pass of a skip", "UPDATE", "ClientRWTableGate", true},
                                         Refusal{"the payment of a skip", "UPDATE", "ClientRWTableAccount", true}));

TEST_F(RefusedResults, APassThatTheFullDiskRefusedIsToldOnceAlsoBackAtTheMenu) {
    StartWith(0);
    EnterLevel(2);
    {
        // Quit stays inside this block, so that the disk is still full while the game closes.
        const FullDisk fullDisk;
        ASSERT_EQ(PlaySolution(), AttemptState::Passed);
        ReadNotSavedAndGoBackToTheMenu();
        EXPECT_FALSE(IsShown("Dialog_Confirm"));
        Quit();
    }
    ExpectError("");
}

TEST_F(RefusedResults, WritesIntoADataFolderRenamedDuringPlayAreToldOnceAndTheMovedSaveStaysWhole) {
    StartWith(0);
    EnterLevel(2);
    {
        // The block ends with the folder back under its old name, which ComeBackAfter below needs
        // to find the save. Quit comes before that, while the folder is still away.
        const RenamedFolder renamed(dataFolder.path);
        // The count of a restart is lost without a word in the level, and told at the menu.
        Tap("Restart");
        AwaitRestart();
        Tap("Window_Battle/Back");
        RunUntil([this] { return IsNotSavedShown(); });
        Tap("Dialog_Confirm/Ok");
        EnterLevel(2);
        ASSERT_EQ(PlaySolution(), AttemptState::Passed);
        ReadNotSavedAndGoBackToTheMenu();
        EXPECT_FALSE(IsShown("Dialog_Confirm")) << "the menu tells it once";
        Quit();
        // Checked before the block ends: a new folder with files in it would also keep the old one
        // from getting its name back.
        EXPECT_FALSE(Files::Exists(dataFolder.path)) << "nothing made a new folder in its place";
    }
    ExpectError("cannot write");

    ComeBackAfter(1s);
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
    // Neither the win nor the restart may have left a trace in the save, so WinCount and FailCount
    // are both 0.
    EXPECT_EQ(Saved().Star, 0);
    EXPECT_EQ(Account().WinCount, 0);
    EXPECT_EQ(Account().FailCount, 0);
}

class RefusedExperience : public RefusedResults, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedExperience, IsToldAndGivenByTheNextWin) {
    EnterLevel(Tower);
    EXPECT_EQ(PlaySolution(), AttemptState::Passed);
    // Begins only after the solution has passed, unlike in RefusedPass, so it meets the writes of
    // the experience and not an earlier one.
    RefuseEvery("UPDATE", GetParam());
    AwaitNotSavedNotice();
    // Whichever table refuses, both the user level and the mark of the draw must stay as they
    // were. Otherwise the next win could not bring the level from 1 to 2.
    EXPECT_EQ(Account().UserLevel, 1);
    EXPECT_FALSE(Battle().IsExpDrawDone());
    EXPECT_TRUE(IsShown("ChestClosed"));

    Quit();
    EnterLevel(2);
    EXPECT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([this] { return IsShown("Window_GameWin/Next"); });
    EXPECT_EQ(Account().UserLevel, 2);
    EXPECT_TRUE(Battle().IsExpDrawDone());
}

INSTANTIATE_TEST_SUITE_P(, RefusedExperience, testing::Values("ClientRWTableGate", "ClientRWTableAccount"));

TEST_F(RefusedResults, ThreeStarsThatAreNotWrittenAreToldAndTheOfferStays) {
    EnterLevel(LevelSketch{.fixed = Tower.fixed, .tray = Tower.tray, .passTime = 10});
    // A slow solution wins fewer than three stars, which is what brings up the offer of the
    // missing ones.
    PlaySolution(5s);
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_CollectStar); });
    WatchAdWhileRefused("Dialog_CollectStar/Watch", "ClientRWTableGate");
    EXPECT_LT(Battle().CurrStar, 3);
    EXPECT_LT(Saved().Star, 3);

    Tap("Dialog_Confirm/Ok");
    EXPECT_TRUE(IsShown("Dialog_CollectStar/Skip"));
}

// Covers both sources of a hint: first one from the account, then, with none left there, one for a
// watched ad. The account must take writes again after Quit, since the second boot changes it with
// MustWrite.
TEST_F(RefusedResults, AHintThatIsNotWrittenIsToldAndNeitherShownNorStored) {
    BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Hint = 1; }));
    });
    EnterLevel(Tower);
    RefuseEvery("UPDATE", "ClientRWTableAccount");
    Tap("Hint/Button");
    AwaitNotSavedNotice();
    EXPECT_FALSE(Battle().ModeTip->IsInTip);
    Tap("Dialog_Confirm/Ok");
    Quit();

    BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Hint = 0; }));
    });
    EnterLevel(Tower);
    Tap("Hint/Button");
    ads->Finish();
    RunFrames(2);
    // The first ad must have worked with writes allowed; only then does the second one, watched
    // with the hint already in view, test the refusal.
    ASSERT_TRUE(Battle().ModeTip->IsInTip);
    WatchAdWhileRefused("Hint/Button", "ClientRWTableAccount");
    EXPECT_EQ(Account().Hint, 0);
}

TEST_F(RefusedResults, AChapterWhoseUnlockIsNotWrittenStaysLockedAndCostsNothing) {
    StartWith(900);
    // The parentheses matter: they make thirty entries of 3, where braces would make two entries,
    // 30 and 3.
    PassLevels(std::vector(30, 3));
    ComeBackAfter(1s);
    Tap("Window_Login/Extra");
    RefuseEvery("INSERT", "ClientRWTableDLC");
    Tap("Covers/dlc_19100002/Buy");
    AwaitNotSavedNotice();
    // An empty purse means that no price was taken, and the missing row that the chapter is still
    // locked.
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_FALSE(GetProxy<DLCProxy>()->GetDLCRW("19100002"));
}

TEST_F(RefusedResults, ALevelThatTheEditorCannotWriteIsToldAndCanBeTestedAgain) {
    BootEditor();
    StartTestOnPlatform();
    PlaceAndDrop(ShapeIds::Box, {0, -1.9f});
    RefuseEvery("INSERT", "ClientROTableGate");
    Tap("Save");
    AwaitNotSavedNotice(10s);
    // The notice replaces both the usual answers of the editor to a save.
    EXPECT_FALSE(IsShown("Saved") || IsShown("Failure"));
    EXPECT_TRUE(ChapterFolder(LevelsFolder() / Chapter).Read().empty());
    EXPECT_EQ(Editor().CurrGateData->Id, 0);
    EXPECT_EQ(Editor().CurrGateData->OrderCand, "");

    Tap("Dialog_Confirm/Ok");
    // Closing the notice puts the editor back into play mode with no placed items, so the test of
    // the level can start again.
    EXPECT_TRUE(Editor().IsInMode(GlobalConsts::EditorModeTypes::PlayMode));
    EXPECT_TRUE(Editor().ModePlay.AddedItems.empty());
}

}  // namespace
}  // namespace VeskGame

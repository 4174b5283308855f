/*
 * Checks what the player is told when the disk has no room, and that the save stays usable. A
 * FullDisk object fills the disk for the length of its block, in which the game is also quit, so
 * the start after the block finds room again.
 */
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "support/Economy.h"
#include "support/FullDisk.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

using NoRoomOnDisk = Economy;

TEST_F(NoRoomOnDisk, AWinThatCannotBeSavedIsToldOnceAndLeavesTheEarlierSaveWhole) {
    StartWith(70);
    // Leaves level 1 passed in a whole save, which is the state that the end of the test expects
    // back.
    PassLevels({3});
    EnterLevel(2);
    {
        const FullDisk fullDisk;
        ASSERT_EQ(PlaySolution(), AttemptState::Passed);
        RunUntil([this] { return IsShown("Dialog_Confirm"); });
        Tap("Dialog_Confirm/Ok");
        // Time for a second message to appear, if there were one.
        RunFor(1s);
        EXPECT_FALSE(IsShown("Dialog_Confirm"));
        Quit();
    }
    ExpectError("");

    ComeBackAfter(1s);
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
    EXPECT_EQ(Gained(), Purse{});
    // The win in level 2 could not be written, so level 1 is still the last one passed.
    EXPECT_EQ(Battle().GetPassedLevel(TableConsts::GateTypes::Normal, TableConsts::DefaultChapterIdNormal), 1);
}

TEST_F(NoRoomOnDisk, WritesRefusedAtStartAreToldOnTheFirstScreen) {
    struct Start {
        const char* player;
        std::function<void(Harness&)> makeSave;
        std::chrono::seconds away;
    };
    // One save, which the second start makes that of a player who has played.
    const std::vector<Start> starts = {
        {"who has not won yet, to a battle", [](Harness& game) { game.Boot(); }, 1s},
        {"who comes back the next day, to an offer", [](Harness& game) { game.BootToMenu(); }, 24h},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.player);
        start.makeSave(*this);
        // Quit while there is still room, so the refused writes are those of the next start.
        Quit();
        {
            const FullDisk fullDisk;
            // The clock moves before the boot, as the start itself decides between the battle and
            // the next day's offer.
            now += start.away;
            Boot();
            ASSERT_TRUE(IsShown("Dialog_Confirm"));
            EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_NotSaved"));
            Tap("Dialog_Confirm/Ok");
            RunFor(1s);
            EXPECT_FALSE(IsShown("Dialog_Confirm"));
            Quit();
        }
        ExpectError("cannot write");
    }
}

}  // namespace
}  // namespace VeskGame

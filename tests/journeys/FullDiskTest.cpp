#include "core/ui/UIController.h"
#include "support/Economy.h"
#include "support/FullDisk.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

using NoRoomOnDisk = Economy;

TEST_F(NoRoomOnDisk, AWinThatCannotBeSavedIsToldOnceAndLeavesTheEarlierSaveWhole) {
    StartWith(70);
    PassLevels({3});
    EnterLevel(2);
    {
        const FullDisk fullDisk;
        ASSERT_EQ(PlaySolution(), AttemptState::Passed);
        RunUntil([this] { return IsShown("Dialog_Confirm"); });
        Tap("Dialog_Confirm/Ok");
        RunFor(1s);
        EXPECT_FALSE(IsShown("Dialog_Confirm"));
        Quit();
    }
    ExpectError("");

    ComeBackAfter(1s);
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
    EXPECT_EQ(Gained(), Purse{});
    EXPECT_EQ(Battle().GetPassedLevel(TableConsts::GateTypes::Normal, TableConsts::DefaultChapterIdNormal), 1);
}

}  // namespace
}  // namespace VeskGame

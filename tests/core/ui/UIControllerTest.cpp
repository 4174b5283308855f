/*
 * Opens and closes panels from the main menu and checks which are up, what data they hold and what
 * the history answers. Windows go onto a history that closing walks back through, while dialogs
 * stay off it and attached panels follow the window on top. Requests for later take effect once
 * frames run, and of several the last one counts.
 */
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Panels : public Game {
protected:
    void SetUp() override { BootToMenu(); }

    // Usable only for a panel that exists and was opened with an int, as both results are
    // dereferenced.
    static int DataOf(PanelId id) { return *GetPanelById(id)->DataAs<int>(); }
};

TEST_F(Panels, GoingBackShowsTheWindowsInReverseEachWithTheDataItWasOpenedWith) {
    OpenPanel(PanelId::Window_Lobby, 1);
    // The window is already on top, so the second request is ignored along with its data.
    OpenPanel(PanelId::Window_Lobby, 2);
    EXPECT_EQ(DataOf(PanelId::Window_Lobby), 1);

    OpenPanel(PanelId::Window_Shop, 3);
    // Here the same window comes up again above another, so it makes a new entry. The history now
    // holds the data 1, 3, 4, and closing gives back 3, then 1.
    OpenPanel(PanelId::Window_Lobby, 4);
    EXPECT_EQ(DataOf(PanelId::Window_Lobby), 4);
    EXPECT_FALSE(IsPanelOpening(PanelId::Window_Shop));

    ClosePanel();
    EXPECT_EQ(GetTopPanelIdStr(), "Window_Shop");
    EXPECT_TRUE(GetPanelById(PanelId::Attach_Resource)->IsBelong(PanelId::Window_Shop));
    EXPECT_EQ(DataOf(PanelId::Attach_Resource), 3);
    ClosePanel();
    EXPECT_EQ(DataOf(PanelId::Window_Lobby), 1);
    ClosePanel();
    EXPECT_FALSE(IsPanelOpening(PanelId::Attach_MainBg));

    ClosePanel();
    ExpectError("Panel堆栈为空错误！");
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Login));
    EXPECT_EQ(GetTopPanelIdStr(), "Invaild");
}

TEST_F(Panels, ADialogIsMadeOnceStaysOffTheHistoryAndClosesAtAWindowSwitch) {
    ShowNotice("first");
    ShowNotice("second");
    EXPECT_EQ(GetPanelById(PanelId::Dialog_Confirm)->DataAs<ConfirmDialogData>()->Description, "second");
    EXPECT_EQ(GetTopPanelIdStr(), "Window_Login");
    // The dialog covers the menu, so the button beneath cannot be tapped.
    EXPECT_THROW(Tap("Play"), std::runtime_error);

    OpenPanel(PanelId::Window_Lobby);
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
}

TEST_F(Panels, OfTwoRequestsForLaterOnlyTheLastRuns) {
    OpenDialogLater(PanelId::Dialog_Config);
    OpenPanelLater(PanelId::Window_Lobby);
    EXPECT_FALSE(IsPanelOpening(PanelId::Window_Lobby));
    RunFrames(2);
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Lobby));
    // The dropped request never even made its dialog.
    EXPECT_FALSE(GetPanelById(PanelId::Dialog_Config));

    ClosePanelAll();
    EXPECT_FALSE(IsPanelOpening(PanelId::Window_Lobby) || IsPanelOpening(PanelId::Attach_Resource));
}

TEST_F(Panels, AWindowThatTheSceneCannotShowLeavesEverythingAsItWas) {
    OpenPanel(PanelId::Window_Battle);
    ExpectError("ClientROTableUIScene表中未找到SceneData错误！Scene_Main / Window_Battle");
    EXPECT_EQ(GetTopPanelIdStr(), "Window_Login");
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Login));
}

TEST(PanelMetaInfo, KeepsEachKeyOnceInTheOrderWritten) {
    PanelMetaInfo info;
    // Empty parts are skipped and the second B is dropped; parsing again replaces the earlier
    // list.
    info.Parse("B||A|B|");
    EXPECT_THAT(info.MetaList, testing::ElementsAre("B", "A"));
    info.Parse("|");
    EXPECT_TRUE(info.MetaList.empty());
}

}  // namespace
}  // namespace VeskGame

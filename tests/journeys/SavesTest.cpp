#include "core/common/GlobalVariables.h"
#include "core/data/DatabaseNames.h"
#include "core/ui/UIController.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Saves : public Game {
protected:
    void Damage(const std::string& dbName) {
        ASSERT_TRUE(Files::Write(dataFolder.path / (dbName + ".db"), "not a database"));
    }

    bool IsNoticeShown() {
        RunFor(1s);
        return IsPanelOpening(PanelId::Dialog_Confirm);
    }
};

TEST_F(Saves, DamagedProgressIsToldAtTheMenuOnce) {
    Damage(DatabaseNames::Progress);
    BootToMenu();
    EXPECT_TRUE(IsNoticeShown());
    Tap("Dialog_Confirm/Ok");
    EXPECT_FALSE(IsNoticeShown());
    Restart();
    EXPECT_FALSE(IsNoticeShown());
}

TEST_F(Saves, ADamagedAccountIsToldInTheFirstLevel) {
    Damage(DatabaseNames::Save);
    Boot();
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Battle));
    EXPECT_TRUE(IsNoticeShown());
}

TEST_F(Saves, TimePlayedIsStillCountedAfterWeeksOfPlay) {
    constexpr double Weeks = 1 << 20;
    BootToMenu();
    Settings().HistoryOnlineSec = Weeks;
    RunFor(2s);
    EXPECT_NEAR(Settings().HistoryOnlineSec - Weeks, 2, 0.01);
}

}  // namespace
}  // namespace VeskGame

#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "runtime/system/Localization.h"
#include "support/DamagedPage.h"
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
    ASSERT_TRUE(IsNoticeShown());
    // None of it could be read, so nothing of it was mended.
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_Unreadable"));
}

TEST_F(Saves, ADamagedPageComesBackFromTheCopyOfTheDayItNamesOnce) {
    // The copy is made when the menu is first reached; the rest of the day's play is in the save alone.
    BootToMenu();
    RunFor(1s);
    auto account = *SaveDB().Table<ClientRWTableAccount>().First();
    account.Coin = 42;
    ASSERT_TRUE(SaveDB().Update(account));
    Quit();
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
    const std::string damaged = WithPageDamaged(save, "ClientRWTableDailyMission");

    // A copy serves one mending; the next finds none.
    for (const bool isFromCopy : {true, false}) {
        SCOPED_TRACE(isFromCopy);
        ASSERT_TRUE(Files::Write(save, damaged));
        Boot();
        ASSERT_TRUE(IsNoticeShown());
        EXPECT_EQ(ConfirmText(), isFromCopy
                                     ? ToolLang::GetMsg("LANG_Data_FromCopy", Localization::Current().Date(2030, 6, 12))
                                     : ToolLang::GetMsg("LANG_Data_SetAside"));
        EXPECT_EQ(SaveDB().Table<ClientRWTableAccount>().First()->Coin, 42);
        Quit();
    }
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

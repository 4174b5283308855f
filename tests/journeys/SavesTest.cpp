#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableRebate.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"
#include "support/DamagedPage.h"
#include "support/Game.h"
#include "support/Progress.h"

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

    /// Changes the saves as the database's own shell would, between two starts.
    void EditBetweenStarts(const std::vector<std::string>& general, const std::vector<std::string>& progress = {}) {
        Quit();
        for (const auto& [name, statements] :
             {std::pair{DatabaseNames::Save, general}, {DatabaseNames::Progress, progress}}) {
            Sql::Connection shell(dataFolder.path / (std::string(name) + ".db"), Sql::OpenFlags::ReadWrite);
            shell.Key(GlobalVariables::KeyDB);
            for (const std::string& statement : statements) {
                MustWrite(shell.Execute(statement));
            }
        }
        Boot();
    }

    std::string Reads(const std::string& label) { return Find(label).GetComponent<Label>()->Text(); }
};

TEST_F(Saves, EditedCountsAreReadWithinTheirBounds) {
    BootToMenu([] { PassLevels(std::vector(9, 3)); });
    EditBetweenStarts({"UPDATE ClientRWTableAccount SET Coin = -5000, Hint = -3, GoldHint = -2, UserExp = -50"},
                      {"UPDATE ClientRWTableGate SET Star = 99 WHERE Num = 1",
                       "UPDATE ClientRWTableGate SET Star = -7 WHERE Num = 2"});
    EXPECT_EQ(Reads("Attach_Resource/Coins/Label"), "0");
    EXPECT_EQ(Reads("Attach_Resource/Stars/Label"), "24/540");
    // The extra chapters open at 30 stars.
    EXPECT_EQ(Reads("Window_Login/Extra/Locked/Stars/Label"), "24/30");
    const auto account = SaveDB().Table<ClientRWTableAccount>().First().value();
    EXPECT_EQ(std::tuple(account.Coin, account.Hint, account.GoldHint, account.UserExp), std::tuple(0, 0, 0, 0));
}

TEST_F(Saves, ADeletedSingleRowIsMadeAgainWithoutGiftsAndToldAsMended) {
    BootToMenu();
    EditBetweenStarts({"DELETE FROM ClientRWTableAccount", "DELETE FROM ClientRWTableRebate",
                       "DELETE FROM ClientRWTableDailyBonus", "DELETE FROM ClientRWTableOnlineBonus"});
    ASSERT_TRUE(IsNoticeShown());
    // No file was set aside, and what the rows held is gone.
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_PartMissing"));
    const auto account = SaveDB().Table<ClientRWTableAccount>().First();
    ASSERT_TRUE(account);
    EXPECT_EQ(std::tuple(account->Coin, account->Hint, account->GoldHint), std::tuple(0, 0, 0));
    EXPECT_EQ(account->IsSoundOn, 1);
    EXPECT_EQ(SaveDB().Table<ClientRWTableRebate>().Count(), 1);
    EXPECT_EQ(CountInLog("未找到账号信息错误"), 0);
    // Today's claims stay made: both cycles begin again tomorrow.
    const ClientRWTableDailyBonus dailyBonus = GetProxy<DailyBonusProxy>()->GetArchive();
    EXPECT_FALSE(DailyBonusProxy::IsArchiveDayExpire(dailyBonus));
    // No day of the cycle was claimed, so an ad has none to claim again.
    EXPECT_FALSE(dailyBonus.IsDrawAdsEnable());
    EXPECT_FALSE(GetProxy<OnlineBonusProxy>()->GetTodayBonus());
    Tap("Dialog_Confirm/Ok");
    Restart();
    EXPECT_FALSE(IsNoticeShown());
}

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

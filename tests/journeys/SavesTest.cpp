#include <functional>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/saves/SaveCopies.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableGate.h"
#include "core/data/tables/ClientRWTableRebate.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"
#include "support/DamagedPage.h"
#include "support/Game.h"
#include "support/Level.h"
#include "support/Progress.h"
#include "support/SaveFiles.h"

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

    /// When the whole set of copies that is there was made.
    std::int64_t CopiesMade() const {
        return SaveCopies({dataFolder.path / (std::string(DatabaseNames::Save) + ".db"),
                           dataFolder.path / (std::string(DatabaseNames::Progress) + ".db")})
            .FindWhole()
            .value()
            .made;
    }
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
    // None of it could be read, so nothing of it was mended, and the level progress that a first start would have
    // made beside it is lost with it.
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_Lost"));
}

TEST_F(Saves, ADamagedPageComesBackFromTheCopyOfTheDayItNamesOnce) {
    // The copies are made as a start opens the saves whole; the rest of the day's play is in the saves alone.
    BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 42; }));
    });
    Restart();
    MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 7; }));
    Quit();
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
    const std::string damaged = WithPageDamaged(save, "ClientRWTableDailyMission");

    // A set of copies serves one mending; without another, the next keeps what the damaged file gives.
    for (const bool isFromCopy : {true, false}) {
        SCOPED_TRACE(isFromCopy);
        ASSERT_TRUE(Files::Write(save, damaged));
        Boot();
        ASSERT_TRUE(IsNoticeShown());
        const std::string fromCopy =
            fmt::format("{} {}", ToolLang::GetMsg("LANG_Data_FromCopy", Localization::Current().Date(2030, 6, 12)),
                        ToolLang::GetMsg("LANG_Data_PurchasesKept"));
        EXPECT_EQ(ConfirmText(), isFromCopy ? fromCopy : ToolLang::GetMsg("LANG_Data_SetAside"));
        EXPECT_EQ(SaveDB().Table<ClientRWTableAccount>().First()->Coin, isFromCopy ? 42 : 7);
        // The set that served is gone; the one that the game keeps as it quits holds the mended moment.
        EXPECT_FALSE(DBManager::Instance().SaveLife().Copies().FindWhole());
        Quit();
        RemoveCopies(dataFolder.path);
    }
}

/// What the player holds of what a day's play spends and claims, in both saves.
struct Holding {
    int coins = 0;
    bool hasSkin = false;
    int stars = 0;

    bool operator==(const Holding&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holding& held) {
        return out << held.coins << " coins, skin " << held.hasSkin << ", " << held.stars << " stars";
    }
};

/// A day of play after the copies of the start: a claim, a purchase and a skip, which the mend of any one damaged
/// page or file must neither pay back nor pay again.
class OneMoment : public Level {
protected:
    static constexpr const char* Skin = "40200002";

    void PlayADayAfterTheCopy() {
        BootToMenu([] { SetCoins(1000); });
        Quit();
        now += 24h;
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        before = Held();
        ASSERT_TRUE(IsClaimOpen());
        Tap("Dialog_DailyBonus/Buttons/Claim");
        RunFor(1s);
        for (const char* close : {"Dialog_Confirm/Ok", "Dialog_DailyBonus/Close"}) {
            if (IsShown(close)) {
                Tap(close);
            }
        }
        Tap("Skins");
        Tap(fmt::format("202_{}/Buy", Skin));
        EnterLevel(2);
        Tap("Hint/Button");
        RunFor(0.5s);
        Tap("Skip");
        RunFor(1s);
        after = Held();
        ASSERT_FALSE(IsClaimOpen());
        ASSERT_LT(after.coins, before.coins);
        ASSERT_TRUE(after.hasSkin && !before.hasSkin && after.stars > before.stars);
        Quit();
    }

    /// Each save, with each of its pages damaged in turn, cut to half and emptied.
    std::vector<std::pair<Path, std::string>> Damages() const {
        std::vector<std::pair<Path, std::string>> damages;
        for (const std::string_view name : {DatabaseNames::Save, DatabaseNames::Progress}) {
            const Path save = dataFolder.path / (std::string(name) + ".db");
            const std::string sound = *Files::Read(save);
            for (std::string& damaged : WithEachPageDamaged(save)) {
                damages.emplace_back(save, std::move(damaged));
            }
            damages.emplace_back(save, sound.substr(0, sound.size() / 2));
            damages.emplace_back(save, "");
        }
        return damages;
    }

    static Holding Held() {
        using Gate = ClientRWTableGate;
        return {GetProxy<AccountProxy>()->Account().value().Coin, GetProxy<WareHouseProxy>()->GetSkin(Skin).has_value(),
                ProgressDB().Table<Gate>().Total(&Gate::Star)};
    }

    static bool IsClaimOpen() { return DailyBonusProxy::IsArchiveDayExpire(GetProxy<DailyBonusProxy>()->GetArchive()); }

    static void SetCoins(int coins) {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([coins](ClientRWTableAccount& row) { row.Coin = coins; }));
    }

    /// Puts the data folder back as it was, but for the damaged save.
    void Damage(const TemporaryFolder& kept, const Path& save, const std::string& bytes) {
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::copy(kept.path, dataFolder.path, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(Files::Write(save, bytes));
    }

    /// Starts the game once for each damage of the data folder as it is now, and checks what it holds then: never an
    /// open claim, and what `check` asks.
    void BootWithEachDamage(const std::function<void(const Holding&)>& check) {
        const TemporaryFolder kept;
        std::filesystem::copy(dataFolder.path, kept.path, std::filesystem::copy_options::recursive);
        for (const auto& [save, bytes] : Damages()) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", save.filename().string(), bytes.size()));
            Damage(kept, save, bytes);
            Boot();
            check(Held());
            EXPECT_FALSE(IsClaimOpen());
            Quit();
        }
    }

    Holding before;
    Holding after;
};

TEST_F(OneMoment, AnyDamagedPageGivesBackTheStartOrTheEndOfTheDayWhole) {
    PlayADayAfterTheCopy();
    BootWithEachDamage([this](const Holding& held) { EXPECT_TRUE(held == before || held == after) << held; });
}

TEST_F(OneMoment, WithoutTheCopiesADamagedPageGivesNothingBack) {
    PlayADayAfterTheCopy();
    RemoveCopies(dataFolder.path);
    BootWithEachDamage([this](const Holding& held) {
        EXPECT_LE(held.coins, after.coins) << held;
        EXPECT_LE(held.stars, after.stars) << held;
    });
}

TEST_F(OneMoment, ASaveDeletedWholeBringsBothBackFromTheSetAndIsTold) {
    PlayADayAfterTheCopy();
    const TemporaryFolder kept;
    std::filesystem::copy(dataFolder.path, kept.path, std::filesystem::copy_options::recursive);
    for (const std::string_view name : {DatabaseNames::Save, DatabaseNames::Progress}) {
        SCOPED_TRACE(name);
        Damage(kept, dataFolder.path / (std::string(name) + ".db"), "");
        std::filesystem::remove(dataFolder.path / (std::string(name) + ".db"));
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        EXPECT_EQ(Held(), before);
        EXPECT_FALSE(IsClaimOpen());
        RunFor(1s);
        ASSERT_TRUE(IsPanelOpening(PanelId::Dialog_Confirm));
        const std::string day = Localization::Current().Date(2030, 6, 13);
        EXPECT_EQ(ConfirmText(), fmt::format("{} {}", ToolLang::GetMsg("LANG_Data_FromCopyLost", day),
                                             ToolLang::GetMsg("LANG_Data_PurchasesKept")));
        Quit();
    }
}

TEST_F(OneMoment, WithoutTheSetASaveDeletedWholeIsToldLostAndNeverTakenForAFirstStart) {
    PlayADayAfterTheCopy();
    RemoveCopies(dataFolder.path);
    const TemporaryFolder kept;
    std::filesystem::copy(dataFolder.path, kept.path, std::filesystem::copy_options::recursive);
    for (const std::string_view name : {DatabaseNames::Save, DatabaseNames::Progress}) {
        SCOPED_TRACE(name);
        const Path save = dataFolder.path / (std::string(name) + ".db");
        Damage(kept, save, "");
        std::filesystem::remove(save);
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
        EXPECT_FALSE(IsClaimOpen());
        RunFor(1s);
        ASSERT_TRUE(IsPanelOpening(PanelId::Dialog_Confirm));
        EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_Lost"));
        Quit();
        // A save begun again from its template would stand in for the player's in a set.
        EXPECT_FALSE(DBManager::Instance().SaveLife().Copies().IsAnyThere());
    }
}

TEST_F(OneMoment, RepairAfterAPurchaseGivesBackOneMomentWholeOrNothing) {
    BootToMenu([] { SetCoins(1000); });
    Quit();
    LeaveOlderSaveThatPlayedLonger(dataFolder.path);
    BootToMenu();
    Tap("Skins");
    Tap(fmt::format("202_{}/Buy", Skin));
    ASSERT_EQ(Held().coins, 700);
    Quit();
    // The save is mended from itself, and keeps the skin that the coins paid for.
    RemoveCopies(dataFolder.path);
    const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
    ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableDailyMission")));
    BootToMenu();
    Tap("Dialog_Confirm/Ok");
    Tap("Window_Login/Settings");
    Tap("Dialog_Config/Repair");
    Tap("Dialog_Confirm/Ok");
    RunFrames(3);
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg(ToolLang::LANG_Data_Repair_Done));
    const Holding held = Held();
    EXPECT_EQ(std::pair(held.coins, held.hasSkin), std::pair(1000, false)) << held;
}

TEST_F(Saves, NoStartThatMadeARowAgainReplacesAWholeSet) {
    BootToMenu();
    EditBetweenStarts({"DELETE FROM ClientRWTableRebate"});
    ASSERT_TRUE(IsNoticeShown());
    Tap("Dialog_Confirm/Ok");
    const std::int64_t kept = CopiesMade();
    for (int rest = 0; rest < 2; ++rest) {
        OpenDialog(PanelId::Dialog_Config);
        Tap("Dialog_Config/Sound");
        AdvanceClock(2min);
        Tap("Dialog_Config/Close");
        RunFrames(2);
    }
    Quit();
    EXPECT_EQ(CopiesMade(), kept);
}

TEST_F(Saves, ASetIsKeptWhereTheGameRestsAMinuteAfterTheLastAndAtQuit) {
    BootToMenu();
    const auto changeAndClose = [this](std::chrono::seconds later) {
        OpenDialog(PanelId::Dialog_Config);
        Tap("Dialog_Config/Sound");
        AdvanceClock(later);
        Tap("Dialog_Config/Close");
        RunFrames(2);
    };
    const std::int64_t atStart = CopiesMade();
    changeAndClose(30s);
    EXPECT_EQ(CopiesMade(), atStart);
    changeAndClose(31s);
    const std::int64_t atRest = CopiesMade();
    EXPECT_GT(atRest, atStart);
    // Nothing changed since: no set is made.
    OpenDialog(PanelId::Dialog_Config);
    AdvanceClock(2min);
    Tap("Dialog_Config/Close");
    RunFrames(2);
    EXPECT_EQ(CopiesMade(), atRest);
    changeAndClose(5s);
    AdvanceClock(1min);
    Quit();
    EXPECT_GT(CopiesMade(), atRest);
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

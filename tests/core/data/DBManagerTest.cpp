/*
 * Runs DBManager on real files in a temporary folder, through first starts, upgrades, repairs,
 * damage, locks and full disks. The fixture offers the shipped templates under version 8 names, so
 * files up to version 7 count as older saves. A test plants or spoils files, calls Start, which
 * stands for one launch of the game, and then looks at the rows, the log, the files left in the
 * folder and the notice for the player. Files are mostly changed while no manager is open, which
 * is what db.reset() is for.
 */
#include <cerrno>
#include <cstring>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BuildSettings.h"
#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/Schema.h"
#include "core/data/saves/MendedRows.h"
#include "runtime/base/Clock.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "support/DamagedPage.h"
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

namespace fs = std::filesystem;
using Account = ClientRWTableAccount;
using Gate = ClientRWTableGate;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

// What an account holds after an undisturbed first start. A save made anew in place of a damaged
// one has 0 instead, so the two cases can be told apart by Coins().
constexpr int StartingCoins = 200;

/// The shipped templates as those of a later build, whose saves have version 8.
class Databases : public testing::Test {
protected:
    // The general save and the level progress are copied once more under version 8 names, beside
    // the shipped ones. The folder for the saves starts empty, so the first Start of a test is a
    // first start unless the test writes files before it.
    Databases() {
        fs::create_directory(folder);
        Files::SetDataFolder(folder);
        Log::AddListener([this](const LogEntry& entry) { log += entry.message + '\n'; });
        const Path shipped = Files::AssetFolder() / "Data";
        fs::copy(shipped, templates);
        fs::copy(shipped / DatabaseNames::Save, templates / "ClientRWDB_v8");
        fs::copy(shipped / DatabaseNames::Progress, templates / "ClientGateRWDB_v8");
    }

    void Start(bool isForced = false) {
        // emplace destroys the manager of the previous start before it builds the new one, so
        // calling Start twice acts as a restart. The names and template folders must be set before
        // OpenAll, which works from them.
        db.emplace();
        db->ClientRWDB.DBName = "ClientRWDB_v8";
        db->ClientRWDB.IsForceOverride = isForced;
        db->ClientGateRWDB.DBName = "ClientGateRWDB_v8";
        db->ClientRODB.DBName = DatabaseNames::Config;
        db->ClientGateRODB.DBName = DatabaseNames::Levels;
        for (DataService* each : {&db->ClientRWDB, &db->ClientGateRWDB, &db->ClientRODB, &db->ClientGateRODB}) {
            each->TemplateFolder = templates;
        }
        db->OpenAll();
    }

    Sql::Connection& Save() { return *db->ClientRWDB.Conn; }
    // The sum runs over all account rows, so an account that was doubled by a take-over or a
    // mending would show as a wrong number.
    int Coins() { return Save().Table<Account>().Total(&Account::Coin); }
    bool SetCoins(int coins) { return Save().Update(Account{.Account = "player", .Coin = coins}); }
    int Levels() { return db->ClientGateRWDB.Conn->Table<Gate>().Count(); }

    // Creates the file if it is not there. The key is given straight after opening, before a
    // statement touches the encrypted content. An absolute path such as saveFile replaces the
    // folder, by the rule of the path operator /, and so works as well as a bare name.
    Sql::Connection Keyed(const std::string& file, const char* key = BuildSettings::DatabaseKey) const {
        Sql::Connection conn(folder / file, Sql::OpenFlags::ReadWriteCreate);
        conn.Key(key);
        return conn;
    }

    template <class Record>
    void Put(Sql::Connection& conn, std::vector<Record> rows) {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(conn.CreateTable<Record>() && conn.InsertAll(rows));
    }

    // What an older save holds, as far as the tests tell saves apart: coins in the account,
    // seconds played, and the number of level rows. Whatever a test does not name stays zero.
    struct Older {
        int coins = 0;
        float seconds = 0;
        size_t levels = 0;
    };

    // All three tables are made whatever the numbers are, so a file written for level progress
    // alone also has an account with 0 coins and a bonus row with 0 seconds. The level rows are
    // default ones, since the tests merely count them. The connection closes on return, which
    // leaves a finished file for the next Start.
    void WriteOlder(const std::string& file, Older contents) {
        Sql::Connection conn = Keyed(file);
        Put<Account>(conn, {{.Account = "player", .Coin = contents.coins}});
        Put<ClientRWTableOnlineBonus>(conn, {{.Id = "2000", .HistoryOnlineSec = contents.seconds}});
        Put(conn, std::vector<Gate>(contents.levels));
    }

    void WriteBytes(const Path& file, const std::string& bytes) { ASSERT_TRUE(Files::Write(folder / file, bytes)); }

    /// Removes the save and every file beside it that bears its name, as if that version had never been played.
    void ForgetSave(const std::string& name) {
        for (const Path& file : fs::directory_iterator(folder)) {
            // For ClientRWDB_v8 this takes the save itself and names such as
            // ClientRWDB_v8.db.copy-1 or ClientRWDB_v8.db.damaged-1, but leaves ClientRWDB_v7.db,
            // which a test may want taken over.
            if (file.filename() == name + ".db" || file.filename().string().starts_with(name + ".db.")) {
                fs::remove(file);
            }
        }
    }

    std::string Damaged(const Path& file, const std::string& name, int pagesOn = 0) const {
        return WithPageDamaged(folder / file, name, pagesOn);
    }

    /// Every row of both saves that a mending brings back, as text, in no particular order.
    std::multiset<std::string> Progress() {
        std::multiset<std::string> rows;
        const auto add = [&rows]<class Record>(Sql::Connection& conn, Record) {
            // This table records the upgrade and the latest day, not what the player has gained,
            // and a restart may change it.
            if (Sql::TableName<Record>() == Sql::TableName<ClientRWTableDBInfo>()) {
                return;
            }
            for (Record record : conn.Table<Record>().All()) {
                std::string text(Sql::TableName<Record>());
                for (const Sql::Field& field : record.Columns().fields) {
                    std::visit([&text](const auto& value) { text += fmt::format(" {}", value); }, field.Get());
                }
                rows.insert(text);
            }
        };
        Schema::SaveTables::ForEach([&]<class Record>(Record record) { add(Save(), record); });
        Schema::ProgressTables::ForEach([&]<class Record>(Record record) { add(*db->ClientGateRWDB.Conn, record); });
        return rows;
    }

    // The order of these members matters. The paths are built from root, which must come before
    // them. Destruction runs backwards: db goes first, while its folder still exists, and log goes
    // last, because the listener appends to it.
    std::string log;
    AppScope scope;
    const TemporaryFolder root;
    const Path folder = root.path / "data";
    const Path templates = root.path / "templates";
    const Path saveFile = folder / "ClientRWDB_v8.db";
    std::optional<DBManager> db;
};

TEST_F(Databases, AFirstStartMakesFourEncryptedFilesAndASecondFindsThem) {
    Start();
    const auto files = Files::FindAll(folder, ".db");
    EXPECT_EQ(files.size(), 4);
    for (const Path& file : files) {
        // The names of the tables contain this word, and SQLite stores them as readable text in an
        // unencrypted file.
        EXPECT_THAT(*Files::Read(file), testing::Not(HasSubstr("Table"))) << file;
    }
    EXPECT_THAT(DBManager::QueryAllTables(*db->ClientGateRWDB.Conn),
                ElementsAre(Field(&CSRWTableName::Name, "ClientRWTableDBInfo"),
                            Field(&CSRWTableName::Name, "ClientRWTableGate")));
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_FALSE(db->ClientRODB.Conn->DeleteAll<ClientROTableShop>());
    SetCoins(7);

    log.clear();
    Start();
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(log, testing::Not(HasSubstr("复制数据库")));
    EXPECT_FALSE(db->SaveLife().TakeNotice());
}

// Of the planted files, version 9 is newer than 8, the .bak is not a save's name, version 7 is
// plain text and version 6 is empty. Version 5 is therefore the newest that can be read, and it
// wins over version 4: the account gets 5 coins.
TEST_F(Databases, ANewVersionTakesOverTheNewestReadableOlderSaveOnce) {
    WriteOlder("ClientRWDB_v4.db", {.coins = 4});
    WriteOlder("ClientRWDB_v7.db.bak", {.coins = 7});
    WriteOlder("ClientRWDB_v9.db", {.coins = 9});
    WriteBytes("ClientRWDB_v7.db", "not a database");
    WriteBytes("ClientRWDB_v6.db", "");
    Sql::Connection older = Keyed("ClientRWDB_v5.db");
    // This table has a column that the present one lacks, and lacks UserLevel, which the present
    // one has. The take-over goes by the names of the columns: Coin arrives, Retired is dropped
    // and UserLevel gets its default of 1.
    MustWrite(older.Execute("CREATE TABLE ClientRWTableAccount (Account TEXT, Retired INTEGER, Coin INTEGER)"));
    MustWrite(older.Execute("INSERT INTO ClientRWTableAccount VALUES ('player', 1, 5)"));
    Put<ClientRWTableDLC>(older, {{"19100001", 1}});
    Put<ClientRWTablePushAD>(older, {{.Id = "cached"}});

    Start();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Save().Table<Account>().First()->UserLevel, 1);
    EXPECT_EQ(Save().Table<ClientRWTableDLC>().Count(), 1);
    EXPECT_EQ(Save().Table<ClientRWTablePushAD>().Count(), 0);
    EXPECT_EQ(Save().Table<ClientRWTableWareHouse>().Count(), 3);
    EXPECT_THAT(log, HasSubstr("ClientRWDB_v7.db cannot be read"));

    SetCoins(80);
    Start();
    EXPECT_EQ(Coins(), 80);
    // A marker deleted from outside is made again as done, and brings nothing of the older save back.
    MustWrite(Save().DeleteAll<ClientRWTableDBInfo>());
    Start();
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Save().Table<ClientRWTableDBInfo>().First()->IsUpgradeDone, 1);
    EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_PartMissing");
    // A forced start discards the present save with its 80 coins and begins again from the older
    // one.
    Start(true);
    EXPECT_EQ(Coins(), 5);
}

// A version 6 general save still holds the levels, so its 6 rows are taken. Then the level
// progress is forgotten and begun anew with version 7 files present: the 7 rows in the general
// save are ignored in favour of the 2 in the progress file.
TEST_F(Databases, LevelProgressComesFromAGeneralSaveOnlyBelowVersionSeven) {
    WriteOlder("ClientRWDB_v6.db", {.levels = 6});
    Start();
    EXPECT_EQ(Levels(), 6);

    db.reset();
    ForgetSave("ClientGateRWDB_v8");
    WriteOlder("ClientRWDB_v7.db", {.levels = 7});
    WriteOlder("ClientGateRWDB_v7.db", {.levels = 2});
    Start();
    EXPECT_EQ(Levels(), 2);
}

TEST_F(Databases, ASaveOfAnEarlierBuildIsGivenTheColumnsAndTheIndexOfThisOne) {
    Start();
    db.reset();
    {
        // As an earlier build left them: the index on the bare columns, and the record of the save without its day.
        Sql::Connection progress = Keyed("ClientGateRWDB_v8.db");
        progress.RunOnce("DROP INDEX ClientRWTableGate_Level");
        progress.RunOnce("CREATE INDEX ClientRWTableGate_Level ON ClientRWTableGate (GateType, ChapterId, Num)");
        Sql::Connection general = Keyed("ClientRWDB_v8.db");
        // The table is rebuilt without its LatestDay column: copied, dropped and renamed. The
        // upgrade mark is carried along, so the next start sees a finished save that just lacks a
        // column.
        general.RunOnce("CREATE TABLE Info (Id INTEGER PRIMARY KEY NOT NULL, IsUpgradeDone INTEGER)");
        general.RunOnce("INSERT INTO Info SELECT Id, IsUpgradeDone FROM ClientRWTableDBInfo");
        general.RunOnce("DROP TABLE ClientRWTableDBInfo");
        general.RunOnce("ALTER TABLE Info RENAME TO ClientRWTableDBInfo");
    }
    Start();
    struct Plan {
        std::string detail;

        Sql::Row Columns() { return {"Plan", {{"detail", detail}}}; }
    };
    // Old and new index share one name, so finding the name in the schema would prove nothing.
    // SQLite uses an index on expressions only where the query has the same expressions, so a plan
    // that names the index shows that it was built again.
    const auto plan = db->ClientGateRWDB.Conn->Select<Plan>(
        fmt::format("EXPLAIN QUERY PLAN SELECT * FROM ClientRWTableGate WHERE {} = 1 AND {} = '19000001' AND {} = 2",
                    Sql::ColumnExpression(&Gate::GateType), Sql::ColumnExpression(&Gate::ChapterId),
                    Sql::ColumnExpression(&Gate::Num)));
    ASSERT_FALSE(plan.empty());
    EXPECT_THAT(plan.front().detail, HasSubstr("USING INDEX ClientRWTableGate_Level"));
    EXPECT_EQ(Save().Table<ClientRWTableDBInfo>().First().value().LatestDay, DateTimeStr());
}

TEST_F(Databases, ATableThatCannotBeTakenOverDoesNotStopTheNext) {
    Start();
    // Written after Start, so that the start does not take it over by itself and the merge below
    // is the first to read it.
    WriteOlder("ClientRWDB_v7.db", {.coins = 7, .seconds = 70});
    // The trigger refuses each row offered to the account table, which stands in for a table that
    // cannot be taken over. The account keeps its 200 coins, and the bonus table still gets its
    // row.
    MustWrite(Save().Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON ClientRWTableAccount BEGIN SELECT RAISE(FAIL, 'no'); END"));
    const TakeOver takeOver = DBManager::MergeRWDB(*DBManager::ConnDBByFile(folder / "ClientRWDB_v7.db"), Save());
    EXPECT_THAT(takeOver.failed, ElementsAre("ClientRWTableAccount"));
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_EQ(Save().Table<ClientRWTableOnlineBonus>().Count(), 1);
    EXPECT_THAT(log, HasSubstr("数据表迁移失败!ClientRWTableAccount"));
}

TEST_F(Databases, AnUpgradeThatRunsOutOfSpaceIsDoneAtTheNextStart) {
    // The shipped databases are in place, and this version was never played.
    Start();
    db.reset();
    ForgetSave("ClientRWDB_v8");
    ForgetSave("ClientGateRWDB_v8");
    WriteOlder("ClientGateRWDB_v7.db", {.levels = 5000});
    {
        // There is room for a copy of the template but not for 5000 levels more, so the failure
        // comes in the middle of the upgrade. The next start brings all 5000, which shows that the
        // failed one did not leave a save that counts as upgraded.
        const FullDisk fullDisk(fs::file_size(templates / "ClientRWDB_v8"));
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<FatalError>(HasSubstr("up to date")));
    }
    Start();
    EXPECT_EQ(Levels(), 5000);
}

// The present moment has 100 seconds, version 6 has 500 and version 7 has 900, so version 7 is
// chosen and both saves come from it: 7 coins and 4 levels. The older files are written after
// Start, or the start would have taken them over itself.
TEST_F(Databases, RepairPutsBothSavesBackWholeFromTheLongestPlayedOlderMoment) {
    Start();
    ASSERT_TRUE(
        Save().InsertOrReplaceAll(std::vector<ClientRWTableOnlineBonus>{{.Id = "2000", .HistoryOnlineSec = 100}}));
    SetCoins(5);
    ASSERT_TRUE(Save().Insert(ClientRWTableWareHouse{.ItemId = "40200002"}));
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(1)));
    // Before version 7 one file held the levels too; later, the two saves of one version were played together.
    WriteOlder("ClientRWDB_v6.db", {.coins = 6, .seconds = 500, .levels = 2});
    WriteOlder("ClientRWDB_v7.db", {.coins = 7, .seconds = 900});
    WriteOlder("ClientGateRWDB_v7.db", {.levels = 4});
    {
        // With no room the repair reports failure, and both saves must still be the present ones,
        // 5 coins and 1 level, not one old and one new.
        const FullDisk fullDisk;
        EXPECT_FALSE(db->RepairData());
    }
    EXPECT_EQ(std::pair(Coins(), Levels()), std::pair(5, 1));
    EXPECT_TRUE(db->RepairData());
    EXPECT_EQ(std::pair(Coins(), Levels()), std::pair(7, 4));
    // Nothing of the present moment stays beside the older one.
    using Item = ClientRWTableWareHouse;
    EXPECT_EQ(Save().Table<Item>().Where(&Item::ItemId, "40200002").Count(), 0);
    EXPECT_FALSE(fs::exists(saveFile.string() + ".restoring"));
}

// None of the planted files qualifies. Version 6 has 500 seconds, no more than the present save.
// The pair with 800 seconds was set aside as damaged, and version 7 with 900 has no level progress
// beside it. RepairData still returns true, and both saves stay as they were.
TEST_F(Databases, RepairTakesNoSaveSetAsideNorCopyNorOneThatHoldsNoMoreNorHalfAMoment) {
    Start();
    ASSERT_TRUE(
        Save().InsertOrReplaceAll(std::vector<ClientRWTableOnlineBonus>{{.Id = "2000", .HistoryOnlineSec = 500}}));
    SetCoins(5);
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(2)));
    ASSERT_TRUE(db->SaveLife().Keep());
    WriteOlder("ClientRWDB_v6.db", {.coins = 6, .seconds = 500, .levels = 6});
    WriteOlder("ClientRWDB_v8.db.damaged-1", {.coins = 8, .seconds = 800, .levels = 8});
    WriteOlder("ClientGateRWDB_v8.db.damaged-1", {.levels = 4});
    // A general save whose level progress is gone is half of its moment.
    WriteOlder("ClientRWDB_v7.db", {.coins = 7, .seconds = 900});
    EXPECT_TRUE(db->RepairData());
    EXPECT_EQ(std::pair(Coins(), Levels()), std::pair(5, 2));
}

TEST_F(Databases, ADamagedSaveIsKeptAsideAndThePlayerIsToldOnce) {
    WriteOlder("ClientRWDB_v7.db", {.coins = 7});
    Sql::Connection foreign = Keyed("foreign", "another passphrase");
    Put<Account>(foreign, {{.Account = "player"}});
    const std::string sound = *Files::Read(templates / "ClientRWDB_v8");
    std::string flipped = sound;
    // A single changed bit, 100 bytes before the end of the file, is already enough for the save
    // to be set aside.
    flipped[flipped.size() - 100] ^= 1;
    // In order: an empty file, plain text, a file cut in half, the changed bit, a database under
    // another key, and a sound database under the right key that holds the other kind of save.
    const std::vector<std::string> damages = {"",
                                              "not a database",
                                              sound.substr(0, sound.size() / 2),
                                              flipped,
                                              *Files::Read(folder / "foreign"),
                                              *Files::Read(templates / "ClientGateRWDB_v8")};

    for (size_t index = 0; index < damages.size(); ++index) {
        SCOPED_TRACE(index);
        WriteBytes(saveFile, damages[index]);
        Start();
        // Nothing of it can be read and there is no copy: the account is the template's, without its gifts, and the
        // older save, taken over when this one was begun, is not taken over again.
        EXPECT_EQ(Coins(), 0);
        EXPECT_TRUE(db->SaveLife().TakeNotice());
        EXPECT_FALSE(db->SaveLife().TakeNotice());
    }
    // The rounds must have left six files, numbered from 1 and equal byte for byte to what was
    // planted, so no later one overwrote an earlier one.
    for (size_t index = 0; index < damages.size(); ++index) {
        EXPECT_TRUE(Files::Read(fmt::format("{}.damaged-{}", saveFile.string(), index + 1)) == damages[index]) << index;
    }
    Start();
    EXPECT_FALSE(db->SaveLife().TakeNotice());
}

TEST_F(Databases, ADamagedSaveIsMendedWithAllThatCanStillBeRead) {
    using Item = ClientRWTableWareHouse;
    Start();
    SetCoins(42);
    // Enough of them to fill several pages, of which the test damages one.
    ASSERT_TRUE(Save().InsertAll(std::vector<Item>(300, {.ItemId = "10100001", .Num = 1})));
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(5)));
    const int items = Save().Table<Item>().Count();
    db.reset();
    const std::string sound = *Files::Read(saveFile);

    struct Damage {
        std::string table;
        int pagesOn = 0;
        std::string notice;
    };
    // An index holds no rows of its own, so losing its page costs nothing and the notice is the
    // mild one. The other two lose pages of a table, and the save is also set aside. With pagesOn
    // at 3 the damage falls within the many warehouse rows.
    const std::vector<Damage> damages = {{"sqlite_autoindex_ClientRWTableDLC_1", 0, "LANG_Data_Mended"},
                                         {"ClientRWTableDailyMission", 0, "LANG_Data_SetAside"},
                                         {Sql::TableName<Item>().data(), 3, "LANG_Data_SetAside"}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.table);
        // The sound save is put back first, because Damaged reads the file that lies in the
        // folder, and the damage of the round before must not add up with this one.
        WriteBytes(saveFile, sound);
        WriteBytes(saveFile, Damaged(saveFile, damage.table, damage.pagesOn));
        // Without the copies the rows can come only from the damaged file itself.
        SaveCopies({saveFile, folder / "ClientGateRWDB_v8.db"}).RemoveAll();
        Start();
        EXPECT_EQ(db->SaveLife().TakeNotice(), damage.notice);
        EXPECT_EQ(Coins(), 42);
        EXPECT_EQ(Levels(), 5);
        const int itemsKept = Save().Table<Item>().Count();
        // Items are lost exactly in the round that damages their own table; the other rounds must
        // bring back all of them.
        EXPECT_EQ(itemsKept == items, damage.pagesOn == 0);
        EXPECT_GT(itemsKept, items / 2);
    }
}

TEST_F(Databases, EachPageOfEitherSaveComesBackFromItselfOrBothFromTheirCopies) {
    // Setting the clock keeps the whole test on one day, so today's claims cannot become
    // yesterday's between two starts.
    Clock::Set(Clock::Now());
    Start();
    // Today's claims are made at both moments, so that a mend that counts them as made changes nothing.
    const auto claimToday = [this] { EXPECT_TRUE(MendedRows::CountTodaysClaimsAsMade(Save(), *db->ClientRODB.Conn)); };
    ASSERT_TRUE(SetCoins(4321));
    claimToday();
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(5)));
    ASSERT_TRUE(db->SaveLife().Keep());
    // The only two states that a start may end in are this one and atEnd. Since Progress covers
    // both saves, a general save from one moment beside level progress from the other matches
    // neither.
    const auto atCopy = Progress();
    // Spent since, in both saves.
    ASSERT_TRUE(SetCoins(4000));
    claimToday();
    ASSERT_TRUE(Save().InsertAll(std::vector<ClientRWTableWareHouse>{{.ItemId = "40200002", .Num = 1}}));
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(1)));
    const auto atEnd = Progress();
    db.reset();
    const TemporaryFolder kept;
    fs::copy(folder, kept.path, fs::copy_options::recursive);

    for (const Path& save : {saveFile, folder / "ClientGateRWDB_v8.db"}) {
        const Path soundSave = kept.path / save.filename();
        const std::string sound = *Files::Read(soundSave);
        std::vector<std::string> damages = {sound.substr(0, sound.size() / 2), ""};
        std::ranges::move(WithEachPageDamaged(soundSave), std::back_inserter(damages));
        for (size_t index = 0; index < damages.size(); ++index) {
            // The first two entries are the half file and the empty one, and the pages follow, so
            // index 2 is page 1.
            SCOPED_TRACE(fmt::format("{}, {}", save.filename().string(),
                                     index < 2 ? "cut short" : fmt::format("page {}", index - 1)));
            // The whole folder is laid out afresh, because the start of the round before has
            // mended the save and may have used up the copies.
            fs::remove_all(folder);
            fs::copy(kept.path, folder, fs::copy_options::recursive);
            WriteBytes(save, damages[index]);
            Start();
            const bool isFromCopy = db->SaveLife().TakeNotice() == "LANG_Data_FromCopy";
            EXPECT_EQ(Progress(), (isFromCopy ? atCopy : atEnd));
        }
    }
}

TEST_F(Databases, PuttingTheSavesBackFromTheirCopiesIsFinishedAfterAKill) {
    Start();
    SetCoins(42);
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(2)));
    ASSERT_TRUE(db->SaveLife().Keep());
    SetCoins(1);
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(3)));
    const SaveCopies::Set set = db->SaveLife().Copies().FindWhole().value();
    db.reset();
    // Killed once the general save was back, and before the level progress, mended whole beside itself, was.
    fs::copy_file(set.copies.front(), saveFile, fs::copy_options::overwrite_existing);
    fs::copy_file(set.copies.back(), folder / "ClientGateRWDB_v8.db.mending");
    // This file marks a restoration under way and names the set by the time it was made. The start
    // finds it and finishes the work: 2 levels as in the copies, not the 5 that the progress file
    // holds by now.
    WriteBytes(saveFile.string() + ".restoring", fmt::format("copy {}", set.made));
    Start();
    EXPECT_EQ(std::pair(Coins(), Levels()), std::pair(42, 2));
    EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_FromCopy");
    EXPECT_FALSE(fs::exists(saveFile.string() + ".restoring"));
}

TEST_F(Databases, ASetOfCopiesServesOnceAndOnlyWhole) {
    Start();
    SetCoins(42);
    ASSERT_TRUE(db->SaveLife().Keep());
    const SaveCopies::Set set = db->SaveLife().Copies().FindWhole().value();
    SetCoins(1);
    db.reset();
    // A later set that a kill left with one copy, or with a copy of another set, is passed over.
    const Path later = fmt::format("{}.copy-{}", saveFile.string(), set.number + 1);
    fs::copy_file(set.copies.front(), later);
    // The same damage is done twice. The first start uses the whole set and brings back 42 coins;
    // by the second that set is spent, so the save is begun from its template with 0 coins.
    for (const bool isFromCopy : {true, false}) {
        SCOPED_TRACE(isFromCopy);
        WriteBytes(saveFile, "");
        Start();
        EXPECT_EQ(db->SaveLife().TakeNotice(), isFromCopy ? "LANG_Data_FromCopy" : "LANG_Data_Unreadable");
        EXPECT_EQ(Coins(), isFromCopy ? 42 : 0);
        EXPECT_EQ(db->SaveLife().CopyMade().has_value(), isFromCopy);
    }
}

// The deleted tiers are made again, and their marks must follow from the purchases, or a reward
// could be drawn twice. With 499 recharged the first two of the four tiers count as drawn and the
// last two stay open.
TEST_F(Databases, ARewardTierMadeAgainCountsAsDrawnOnceThePurchasesReachIt) {
    using Tier = ClientRWTableRechargeBonus;
    Start();
    ASSERT_TRUE(Save().Update(Account{.Account = "player", .Recharge = 499}));
    MustWrite(Save().DeleteAll<Tier>());
    Start();
    std::vector<int> drawn;
    for (const Tier& tier : Save().Table<Tier>().All()) {
        drawn.push_back(tier.IsDraw);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_PartMissing");
}

// The damaged page of the general save would by itself give the notice of a save set aside. The
// level progress is empty and has no copy, which is worse, so that notice is the one given.
TEST_F(Databases, TheWorstOfWhatBefellEitherSaveIsTold) {
    Start();
    ASSERT_TRUE(db->ClientGateRWDB.Conn->InsertAll(std::vector<Gate>(5)));
    ASSERT_TRUE(db->SaveLife().Keep());
    // The copy of the level progress is deleted, so that the set is not whole, and the general save's copy cannot
    // serve alone.
    const SaveCopies::Set set = db->SaveLife().Copies().FindWhole().value();
    db.reset();
    fs::remove(set.copies.back());
    WriteBytes(saveFile, Damaged(saveFile, "ClientRWTableDailyMission"));
    WriteBytes("ClientGateRWDB_v8.db", "");
    Start();
    EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_Unreadable");
    EXPECT_FALSE(db->SaveLife().CopyMade());
    EXPECT_EQ(Levels(), 0);
}

TEST_F(Databases, ASaveThatCannotBeMendedNowIsMendedAtTheNextStart) {
    Start();
    SetCoins(42);
    ASSERT_TRUE(Save().InsertAll(std::vector<ClientRWTableWareHouse>(300)));
    db->SaveLife().Copies().RemoveAll();
    db.reset();
    const std::string damaged = Damaged(saveFile, "ClientRWTableDailyMission");
    WriteBytes(saveFile, damaged);
    // The first is too little for the template, the second for the rows that it takes over.
    const std::vector<std::pair<std::uintmax_t, std::string>> roomsAndCauses = {
        {5000, std::strerror(EFBIG)}, {fs::file_size(templates / "ClientRWDB_v8"), "disk I/O error"}};
    for (const auto& [room, cause] : roomsAndCauses) {
        const FullDisk fullDisk(room);
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(saveFile.string()), HasSubstr(cause))))
            << room;
        // After each failure the damaged file must be unchanged, as the copies were removed and it
        // is the one source left for the mending that succeeds below.
        EXPECT_TRUE(Files::Read(saveFile) == damaged);
    }
    Start();
    EXPECT_EQ(Coins(), 42);
    EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_SetAside");
}

TEST_F(Databases, SomethingElseInPlaceOfAShippedDatabaseIsMovedAside) {
    Start();
    for (const DataService* shipped : {&db->ClientRODB, &db->ClientGateRODB}) {
        fs::remove(shipped->DBPath());
        // A directory with something in it cannot be removed by a plain remove, so the start has
        // to move it. The player gets no notice, since a shipped database is simply copied again.
        fs::create_directories(shipped->DBPath() / "inside");
    }
    Start();
    EXPECT_GT(db->ClientRODB.Conn->Table<ClientROTableShop>().Count(), 0);
    EXPECT_GT(db->ClientGateRODB.Conn->Table<ClientROTableGate>().Count(), 0);
    EXPECT_TRUE(fs::is_directory(db->ClientGateRODB.DBPath().string() + ".damaged-1/inside"));
    EXPECT_FALSE(db->SaveLife().TakeNotice());
}

TEST_F(Databases, SomethingElseInPlaceOfASaveIsMovedAsideAndTold) {
    const Path nowhere = root.path / "nowhere";
    // The link leads to a place that does not exist. The start must move the link itself and not
    // create a file through it, which the last check confirms.
    const std::vector<std::pair<fs::file_type, std::function<void()>>> others = {
        {fs::file_type::directory, [&] { fs::create_directories(saveFile / "inside"); }},
        {fs::file_type::symlink, [&] { fs::create_symlink(nowhere, saveFile); }}};
    for (size_t index = 0; index < others.size(); ++index) {
        SCOPED_TRACE(index);
        Start();
        SetCoins(7);
        db->SaveLife().Copies().RemoveAll();
        db.reset();
        fs::remove(saveFile);
        others[index].second();
        Start();
        EXPECT_EQ(db->SaveLife().TakeNotice(), "LANG_Data_Unreadable");
        EXPECT_EQ(Coins(), 0);
        // symlink_status looks at the link and not at its target, so the dangling link is still
        // recognised under its new name.
        EXPECT_EQ(fs::symlink_status(fmt::format("{}.damaged-{}", saveFile.string(), index + 1)).type(),
                  others[index].first);
    }
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(Databases, ALockedSaveIsLeftAlone) {
    Start();
    SetCoins(7);
    // In SQLite the first lock keeps out other writers and the second, with a rollback journal,
    // readers too. Either stops the start. The lock ends with its connection at the end of the
    // round, after which the 7 coins are still there.
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        Sql::Connection other = Keyed(saveFile);
        ASSERT_TRUE(other.Execute(lock));
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<FatalError>(HasSubstr("is locked"))) << lock;
    }
    Start();
    EXPECT_EQ(Coins(), 7);
}

TEST_F(Databases, ASaveThatIsNotPermittedIsLeftAlone) {
    Start();
    SetCoins(7);
    // Permissions do not bind the superuser, who therefore stands in as somebody else.
    constexpr uid_t Nobody = 65534;
    const uid_t self = geteuid();
    // The other user has to pass through this folder to reach the files, so that what refuses it
    // is the mode set in each round.
    fs::permissions(root.path, fs::perms::all);
    // A file that may not be read, one that may not be written, and a writable one in a folder
    // where SQLite cannot create its journal.
    const std::vector<std::pair<int, int>> folderAndFileModes = {{0777, 0000}, {0777, 0444}, {0555, 0666}};
    for (const auto& [folderMode, fileMode] : folderAndFileModes) {
        db.reset();
        fs::permissions(folder, static_cast<fs::perms>(folderMode));
        fs::permissions(saveFile, static_cast<fs::perms>(fileMode));
        // Only the effective user changes, so the superuser can take its own rights back
        // afterwards. Any other user stays itself.
        ASSERT_EQ(seteuid(self == 0 ? Nobody : self), 0);
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<FatalError>(HasSubstr(saveFile.string()))) << fileMode;
        ASSERT_EQ(seteuid(self), 0);
    }
    // The last round left the folder closed to writing, which would stop the start below.
    fs::permissions(folder, fs::perms::owner_all);
    Start();
    EXPECT_EQ(Coins(), 7);
}

TEST_F(Databases, ACopyCutShortLeavesNothingBehind) {
    {
        const FullDisk fullDisk(5000);
        EXPECT_THROW(Start(), FatalError);
    }
    // A partial copy left here would be taken for a damaged save at the next start. As nothing
    // remains, that start is a plain first one, with 200 coins and no notice.
    EXPECT_TRUE(fs::is_empty(folder));
    Start();
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_FALSE(db->SaveLife().TakeNotice());
}

TEST_F(Databases, AReadOnlyCopyThatDiffersFromItsTemplateIsReplaced) {
    Start();
    // The rows are deleted through a writable connection of the test's own, since the manager
    // opens this database read-only.
    ASSERT_TRUE(Keyed(db->ClientRODB.DBPath()).DeleteAll<ClientROTableShop>());
    Start();
    EXPECT_GT(db->ClientRODB.Conn->Table<ClientROTableShop>().Count(), 0);

    fs::remove(templates / DatabaseNames::Config);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<FatalError>(HasSubstr("is missing")));
}

TEST_F(Databases, AWriteToAFullDiskIsReportedAndLeavesTheEarlierRows) {
    Start();
    SetCoins(7);
    // The first fails in the journal, the second only when the file has to grow.
    for (const auto room : {std::uintmax_t{0}, fs::file_size(saveFile)}) {
        const FullDisk fullDisk(room);
        const ClientRWTablePushAD large{.Id = "large", .Url = std::string(100'000, 'x')};
        // SetCoins(8) comes first and the large row fails after it, so finding 7 coins shows that
        // the whole transaction was rolled back.
        EXPECT_FALSE(Save().Transaction([&] { return SetCoins(8) && Save().Insert(large); }));
        EXPECT_FALSE(Save().Insert(large));
        EXPECT_EQ(Coins(), 7);
    }
    EXPECT_THAT(log, HasSubstr("cannot write " + saveFile.string()));
    EXPECT_TRUE(SetCoins(9));
    Start();
    EXPECT_EQ(Coins(), 9);
}

TEST_F(Databases, AToolDatabaseIsAPlainFile) {
    EditorDataService tool;
    tool.SearchPath = root.path;
    tool.DBName = "Tool";
    tool.OpenFlag = Sql::OpenFlags::ReadOnly;
    tool.Init();
    // A read-only open does not create the missing file, so there is no connection; the second
    // Init creates it.
    EXPECT_FALSE(tool.Conn);

    tool.OpenFlag = Sql::OpenFlags::ReadWriteCreate;
    tool.Init();
    ASSERT_TRUE(tool.Conn->CreateTable<ClientROTableGate>());
    EXPECT_THAT(*Files::Read(root.path / "Tool.bytes"), HasSubstr("ClientROTableGate"));
}

TEST(DataService, ReadsVersionsAndDigests) {
    // The last _v decides, so Client_v1_v12 gives 12. A letter after it gives 0; nothing between
    // it and the dot, or no _v at all, gives -1.
    const std::map<std::string, int> versions = {{"ClientRWDB_v7.db", 7},
                                                 {"Client_v1_v12", 12},
                                                 {"ClientRWDB_vX.db", 0},
                                                 {"ClientRWDB_v.db", -1},
                                                 {"ClientRWDB.db", -1}};
    for (const auto& [name, version] : versions) {
        EXPECT_EQ(DataService::QueryVersion(name), version) << name;
    }
    EXPECT_EQ(DataService::QueryMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace VeskGame

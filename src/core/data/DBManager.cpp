/*
 * Opens the game's four databases and decides how rows of older saves reach the current ones.
 * `Setup` copies names and override switches from the settings into the holders; `OpenAll`
 * installs the callbacks, opens the two shipped databases and then has `Saves` open the two
 * writable ones. The holders call back when a save is upgraded or mended, and the callbacks merge
 * the old tables and mark the save as done. The free functions at the end hand out the
 * connections.
 */
#include "core/data/DBManager.h"

#include <stdexcept>
#include <utility>

#include "core/common/GlobalVariables.h"
#include "core/data/Schema.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

/// General saves below this version also held the level progress.
constexpr int FirstSplitVersion = 7;

/// The marker and the two caches are left behind.
using TakenOverTables =
    Sql::Records<ClientRWTableAccount, ClientRWTableBuildFurniture, ClientRWTableBuildRoom, ClientRWTableDailyBonus,
                 ClientRWTableDailyMission, ClientRWTableDLC, ClientRWTableHistoryBattle, ClientRWTableHistoryRecharge,
                 ClientRWTableMonthCard, ClientRWTableOnlineBonus, ClientRWTableRebate, ClientRWTableRechargeBonus,
                 ClientRWTableWareHouse>;

// Reads the existing marker first, so that its other columns survive the replacement; an empty
// table gets a new row with the id 1.
bool MarkUpgraded(Sql::Connection& save) {
    auto marker = save.Table<ClientRWTableDBInfo>().First().value_or(ClientRWTableDBInfo{.Id = 1});
    marker.IsUpgradeDone = 1;
    if (!save.InsertOrReplaceAll(std::vector{marker})) {
        return false;
    }
    save.AfterCommit([] { Log::Info("存档数据库升级完成！"); });
    return true;
}

// Turns a use before the databases are open into an exception instead of a null dereference.
Sql::Connection& ConnectionOf(const DataService& database) {
    if (!database.Conn) {
        throw std::logic_error("the databases are not open yet");
    }
    return *database.Conn;
}

}  // namespace

void DBManager::Setup() {
    Log::Info("加载数据库处理模块");
    const GlobalVariables& settings = Settings();
    ClientRWDB.DBName = settings.ClientRWDBName;
    ClientRWDB.IsForceOverride = settings.IsOverrideRWDB;
    ClientGateRWDB.DBName = settings.ClientGateRWDBName;
    // Both saves follow one switch, while the two shipped databases have one each.
    ClientGateRWDB.IsForceOverride = settings.IsOverrideRWDB;
    ClientRODB.DBName = settings.ClientRODBName;
    ClientRODB.IsForceOverride = settings.IsOverrideRODB;
    ClientGateRODB.DBName = settings.ClientGateRODBName;
    ClientGateRODB.IsForceOverride = settings.IsOverrideGateDB;
    OpenAll();
}

void DBManager::OpenAll() {
    // The callbacks must be in place before `saves.Open`, since opening a save may call them at
    // once.
    ClientRWDB.RequiredTables = Schema::SaveTables::TableNames();
    ClientRWDB.TakeOverTables = MergeRWDB;
    ClientRWDB.IsUpgradeDone = IsUpgradeDoneClientRWDB;
    ClientRWDB.OnUpgrade = OnUpgradeClientRWDB;
    ClientRWDB.OnUpgradeDone = OnUpgradeClientRWDBDone;

    ClientGateRWDB.RequiredTables = Schema::ProgressTables::TableNames();
    ClientGateRWDB.TakeOverTables = MergeGateRWDB;
    ClientGateRWDB.IsUpgradeDone = IsUpgradeDoneClientRWDB;
    ClientGateRWDB.OnUpgrade = OnUpgradeClientGateRWDB;
    ClientGateRWDB.OnUpgradeDone = [this](DataService& ds) { OnUpgradeClientGateRWDBDone(ds); };

    ClientRWDB.MarkUpgraded = OnUpgradeClientRWDBDone;
    // The progress save gets the plain marker function here, not `OnUpgradeClientGateRWDBDone`, so
    // that mending it does not also merge level progress from an older general save.
    ClientGateRWDB.MarkUpgraded = OnUpgradeClientRWDBDone;

    // The configuration opens first, since a mend reads what it says of the claims and the cards.
    for (DataService* shipped : {&ClientRODB, &ClientGateRODB}) {
        // The flag has to be set before `Init`, which connects with it.
        shipped->OpenFlag = Sql::OpenFlags::ReadOnly;
        shipped->Init();
    }
    saves.Open(*ClientRODB.Conn);
}

bool DBManager::RepairData() {
    return RepairGateRWDB(RepairRWDB());
}

std::optional<Path> DBManager::RepairRWDB() {
    Log::Info("修复普通存档+");
    auto file = saves.LongestPlayedOlder();
    Log::Info("修复普通存档-");
    return file;
}

bool DBManager::RepairGateRWDB(const std::optional<Path>& defaultDBFile) {
    // The level progress comes with the general save of its moment, never apart from it.
    Log::Info("修复闯关存档+");
    const bool isDone = !defaultDBFile || saves.RepairFrom(*defaultDBFile, *ClientRODB.Conn);
    Log::Info("修复闯关存档-");
    return isDone;
}

std::unique_ptr<Sql::Connection> DBManager::ConnDBByFile(const Path& file) {
    // A damaged save could fail the integrity check of `ConnOldDB`, so it takes the way that
    // leaves this check out.
    if (DataService::IsSetAside(file)) {
        return DataService::ConnDamagedDB(file);
    }
    return DataService::ConnOldDB(file, Sql::OpenFlags::ReadOnly);
}

TakeOver DBManager::MergeRWDB(Sql::Connection& oldConn, Sql::Connection& newConn) {
    TakeOver takeOver;
    // The lambda runs once for each record type in the list; its argument serves only to carry the
    // type. The sum collects the tables that were absent, unread or failed.
    TakenOverTables::ForEach(
        [&]<class Record>(Record) { takeOver += DataService::MergeTable<Record>(oldConn, newConn); });
    return takeOver;
}

TakeOver DBManager::MergeGateRWDB(Sql::Connection& oldConn, Sql::Connection& newConn) {
    return DataService::MergeTable<ClientRWTableGate>(oldConn, newConn);
}

std::vector<CSRWTableName> DBManager::QueryAllTables(Sql::Connection& conn) {
    auto tables = conn.Select<CSRWTableName>("SELECT name AS Name FROM sqlite_master WHERE type = 'table' ORDER BY 1");
    // SQLite lists its internal tables, such as `sqlite_sequence`, among the others.
    std::erase_if(tables, [](const CSRWTableName& table) { return table.Name.starts_with("sqlite"); });
    return tables;
}

bool DBManager::IsUpgradeDoneClientRWDB(DataService& ds) {
    // Every template holds the marker, so a save without it has lost it since, and was brought up to date before.
    const auto marker = ds.Conn->Table<ClientRWTableDBInfo>().First();
    return !marker || marker->IsUpgradeDone == 1;
}

void DBManager::OnUpgradeClientRWDB(DataService& ds) {
    Log::Info("客户端存档升级+");
    if (ds.ConnOld) {
        // The result is not needed here: a refused write is noticed afterwards, when
        // `OnUpgradeClientRWDBDone` asks the connection.
        MergeRWDB(*ds.ConnOld, *ds.Conn);
        Log::Info("客户端存档升级-");
    }
}

void DBManager::OnUpgradeClientGateRWDB(DataService& ds) {
    Log::Info("客户端闯关存档升级+");
    if (ds.ConnOld) {
        MergeGateRWDB(*ds.ConnOld, *ds.Conn);
        Log::Info("客户端闯关存档升级-");
    }
}

void DBManager::OnUpgradeClientRWDBDone(DataService& ds) {
    // Playing on would either lose the older rows or have the next start put them over newer ones.
    if (ds.Conn->WasEverRefused() || !MarkUpgraded(*ds.Conn)) {
        throw FatalError(fmt::format("Cannot bring the save {} up to date. Is the disk full?", ds.DBPath().string()));
    }
}

void DBManager::OnUpgradeClientGateRWDBDone(DataService& ds) const {
    // The extra rows come before the marker, because a marked save skips the upgrade at later
    // starts.
    ExtraUpgradeClientGateRWDB(ds);
    OnUpgradeClientRWDBDone(ds);
}

void DBManager::ExtraUpgradeClientGateRWDB(DataService& ds) const {
    Log::Info("闯关存档数据库，v6老版本兼容升级 + ");
    std::unique_ptr<Sql::Connection> conn;
    // A general save of version 6 still holds level progress and is merged; from version 7 on
    // there is nothing to fetch from it.
    if (IsPrevRWDBOldThen(conn, FirstSplitVersion)) {
        MergeGateRWDB(*conn, *ds.Conn);
    }
    Log::Info("闯关存档数据库，v6老版本兼容升级 - ");
}

// Judges only the newest older save that can be opened: if that is version 9, the answer is false
// even with a version 5 beside it. `conn` is filled only when the answer is true, and then belongs
// to the caller; otherwise the opened connection closes on return.
bool DBManager::IsPrevRWDBOldThen(std::unique_ptr<Sql::Connection>& conn, int targetVersion) const {
    auto older = DataService::OpenNewestOlder(ClientRWDB.DBName, Sql::OpenFlags::ReadOnly);
    if (!older) {
        Log::Info("未找到上一个普通存档数据库");
        return false;
    }
    const std::string name = older->file.filename().string();
    Log::Info("已经找到上一个普通存档数据库{}", name);
    const int version = DataService::QueryVersion(name);
    if (version >= targetVersion) {
        Log::Info("未找到低于v{}的闯关存档数据库 v{}", targetVersion, version);
        return false;
    }
    Log::Info("已经找到老的闯关存档数据库 v{}", version);
    conn = std::move(older->conn);
    return true;
}

Sql::Connection& SaveDB() {
    return ConnectionOf(DBManager::Instance().ClientRWDB);
}

Sql::Connection& ProgressDB() {
    return ConnectionOf(DBManager::Instance().ClientGateRWDB);
}

Sql::Connection& ConfigDB() {
    return ConnectionOf(DBManager::Instance().ClientRODB);
}

Sql::Connection& LevelsDB() {
    return ConnectionOf(DBManager::Instance().ClientGateRODB);
}

}  // namespace VeskGame

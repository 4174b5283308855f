#include "core/data/DBManager.h"

#include <stdexcept>
#include <utility>

#include "core/common/GlobalVariables.h"
#include "core/data/MendedRows.h"
#include "core/data/SaveMend.h"
#include "core/data/Schema.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

/// General saves below this version also held the level progress.
constexpr int FirstSplitVersion = 7;
constexpr int RepairCandidates = 3;

/// The marker and the two caches are left behind.
using TakenOverTables =
    Sql::Records<ClientRWTableAccount, ClientRWTableBuildFurniture, ClientRWTableBuildRoom, ClientRWTableDailyBonus,
                 ClientRWTableDailyMission, ClientRWTableDLC, ClientRWTableHistoryBattle, ClientRWTableHistoryRecharge,
                 ClientRWTableMonthCard, ClientRWTableOnlineBonus, ClientRWTableRebate, ClientRWTableRechargeBonus,
                 ClientRWTableWareHouse>;

struct Choice {
    std::optional<Path> best;
    bool isAnyReadable = false;
};

template <class Record>
double Weigh(Sql::Connection& conn, const Path& file, double (*score)(const Sql::Query<Record>&)) {
    try {
        return DataService::IsTableExist(conn, Sql::TableName<Record>()) ? score(conn.Table<Record>()) : 0;
    } catch (const Sql::Error& error) {
        Log::Warning("{} cannot be weighed: {}", file.string(), error.what());
        return 0;
    }
}

/// Of the save's newest older files, the one with the highest score above that of the save itself; a tie goes to the
/// newer. It brings back progress that the save lost, never a state from before something was spent. A save set
/// aside as damaged gave all that it could to the mend, and its copies went back whole or not at all: a table of
/// either over the present save would put two moments side by side.
template <class Record>
Choice ChooseOlderSave(const DataService& save, double (*score)(const Sql::Query<Record>&)) {
    Choice choice;
    double bestScore = Weigh(*save.Conn, save.DBPath(), score);
    for (const Path& file : DataService::QueryDBFilesOldThen(Files::DataFolder(), save.DBName, RepairCandidates)) {
        const auto conn = DataService::IsSetAside(file) ? nullptr : DBManager::ConnDBByFile(file);
        if (!conn) {
            continue;
        }
        choice.isAnyReadable = true;
        if (const double fileScore = Weigh(*conn, file, score); fileScore > bestScore) {
            choice.best = file;
            bestScore = fileScore;
        }
    }
    return choice;
}

double SecondsPlayed(const Sql::Query<ClientRWTableOnlineBonus>& rows) {
    const auto row = rows.First();
    return row ? row->HistoryOnlineSec : 0;
}

double LevelsUnlocked(const Sql::Query<ClientRWTableGate>& rows) {
    return rows.Count();
}

bool MarkUpgraded(Sql::Connection& save) {
    auto marker = save.Table<ClientRWTableDBInfo>().First().value_or(ClientRWTableDBInfo{.Id = 1});
    marker.IsUpgradeDone = 1;
    if (!save.InsertOrReplaceAll(std::vector{marker})) {
        return false;
    }
    save.AfterCommit([] { Log::Info("存档数据库升级完成！"); });
    return true;
}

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
    ClientGateRWDB.IsForceOverride = settings.IsOverrideRWDB;
    ClientRODB.DBName = settings.ClientRODBName;
    ClientRODB.IsForceOverride = settings.IsOverrideRODB;
    ClientGateRODB.DBName = settings.ClientGateRODBName;
    ClientGateRODB.IsForceOverride = settings.IsOverrideGateDB;
    OpenAll();
}

void DBManager::OpenAll() {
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
    ClientGateRWDB.MarkUpgraded = OnUpgradeClientRWDBDone;
    const std::vector<DataService*> saves = {&ClientRWDB, &ClientGateRWDB};
    const SavesOpened opened = OpenSaves(saves, Copies());

    for (DataService* shipped : {&ClientRODB, &ClientGateRODB}) {
        shipped->OpenFlag = Sql::OpenFlags::ReadOnly;
        shipped->Init();
    }
    bool isAnyRowRemade = false;
    for (const DataService* save : saves) {
        isAnyRowRemade = MendedRows::RemakeMissing(*save, *ClientRODB.Conn) || isAnyRowRemade;
    }
    const std::vector<const DataService*> mended(saves.begin(), saves.end());
    damageNotice = opened.Notice(mended);
    if (isAnyRowRemade && !damageNotice) {
        damageNotice = "LANG_Data_PartMissing";
    }
    copyMade = opened.copyMade;
    if (isAnyRowRemade || opened.IsAnyRowTakenElsewhere(mended)) {
        MendedRows::CountTodaysClaimsAsMade(*ClientRWDB.Conn, *ClientRODB.Conn);
    }
    // A start that mended nothing is one real moment of both saves.
    if (opened.isWhole && !isAnyRowRemade) {
        static_cast<void>(KeepCopies());
    }
}

SaveCopies DBManager::Copies() const {
    return SaveCopies(
        {DataService::GetLocalDBPath(ClientRWDB.DBName), DataService::GetLocalDBPath(ClientGateRWDB.DBName)});
}

bool DBManager::KeepCopies() {
    return Copies().Keep({ClientRWDB.Conn.get(), ClientGateRWDB.Conn.get()});
}

std::optional<std::string> DBManager::TakeDamagedSaveNotice() {
    return std::exchange(damageNotice, std::nullopt);
}

bool DBManager::RepairData() {
    const Repair general = RepairRWDB();
    const bool isProgressDone = RepairGateRWDB(general.file).isDone;
    return general.isDone && isProgressDone;
}

DBManager::Repair DBManager::RepairRWDB() {
    Log::Info("修复普通存档+");
    Repair repair = RepairFrom(ChooseOlderSave(ClientRWDB, SecondsPlayed).best, ClientRWDB, MergeRWDB);
    Log::Info("修复普通存档-");
    return repair;
}

DBManager::Repair DBManager::RepairGateRWDB(const std::optional<Path>& defaultDBFile) {
    Log::Info("修复闯关存档+");
    const Choice choice = ChooseOlderSave(ClientGateRWDB, LevelsUnlocked);
    Repair repair = RepairFrom(choice.isAnyReadable ? choice.best : defaultDBFile, ClientGateRWDB, MergeGateRWDB);
    Log::Info("修复闯关存档-");
    return repair;
}

DBManager::Repair DBManager::RepairFrom(const std::optional<Path>& file, DataService& save, MergeTables merge) {
    if (!file) {
        return {};
    }
    Log::Info("使用数据库修复 {}", file->filename().string());
    const auto older = ConnDBByFile(*file);
    if (!older) {
        return {file, false};
    }
    TakeOver takeOver;
    const bool isKept = save.Conn->Transaction([&] {
        takeOver = merge(*older, *save.Conn);
        return MarkUpgraded(*save.Conn);
    });
    return {file, isKept && takeOver.failed.empty(), takeOver.failed};
}

std::unique_ptr<Sql::Connection> DBManager::ConnDBByFile(const Path& file) {
    if (DataService::IsSetAside(file)) {
        return DataService::ConnDamagedDB(file);
    }
    return DataService::ConnOldDB(file, Sql::OpenFlags::ReadOnly);
}

TakeOver DBManager::MergeRWDB(Sql::Connection& oldConn, Sql::Connection& newConn) {
    TakeOver takeOver;
    TakenOverTables::ForEach(
        [&]<class Record>(Record) { takeOver += DataService::MergeTable<Record>(oldConn, newConn); });
    return takeOver;
}

TakeOver DBManager::MergeGateRWDB(Sql::Connection& oldConn, Sql::Connection& newConn) {
    return DataService::MergeTable<ClientRWTableGate>(oldConn, newConn);
}

std::vector<CSRWTableName> DBManager::QueryAllTables(Sql::Connection& conn) {
    auto tables = conn.Select<CSRWTableName>("SELECT name AS Name FROM sqlite_master WHERE type = 'table' ORDER BY 1");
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
    ExtraUpgradeClientGateRWDB(ds);
    OnUpgradeClientRWDBDone(ds);
}

void DBManager::ExtraUpgradeClientGateRWDB(DataService& ds) const {
    Log::Info("闯关存档数据库，v6老版本兼容升级 + ");
    std::unique_ptr<Sql::Connection> conn;
    if (IsPrevRWDBOldThen(conn, FirstSplitVersion)) {
        MergeGateRWDB(*conn, *ds.Conn);
    }
    Log::Info("闯关存档数据库，v6老版本兼容升级 - ");
}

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

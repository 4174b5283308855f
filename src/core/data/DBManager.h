#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ToolSingleton.h"
#include "core/data/DataService.h"
#include "core/data/EditorDataService.h"
#include "core/data/saves/Saves.h"

namespace VeskGame {

/// One row of the listing of a database's tables.
struct CSRWTableName {
    std::string Name;

    Sql::Row Columns() { return {"CSRWTableName", {{"Name", Name, Sql::Key::Primary}}}; }
};

/// Holds the four databases for the whole run, and knows how the two saves take over the rows of older ones.
class DBManager : public ToolSingleton<DBManager> {
public:
    /// Opens the databases that the settings name. Throws `FatalError` when one of them cannot be used.
    void Setup() override;
    /// Opens the databases under the names that the four holders have been given.
    void OpenAll();

    /// The open, mend, copies and repair of both saves.
    Saves& SaveLife() { return saves; }
    /// Puts both saves back from the older files of one moment that played longer, or changes nothing. False when
    /// that could not be written.
    [[nodiscard]] bool RepairData();
    /// The older general save to repair from, if any.
    std::optional<Path> RepairRWDB();
    /// Puts both saves back from that general save and the level progress of its moment. False when that could not
    /// be written; true also when there was nothing to repair from.
    [[nodiscard]] bool RepairGateRWDB(const std::optional<Path>& defaultDBFile);

    /// Opens an older save read-only; null, and logged, when it cannot be read. A save set aside as damaged is
    /// opened for what can still be read of it.
    static std::unique_ptr<Sql::Connection> ConnDBByFile(const Path& file);
    /// Each table is taken over on its own: one that fails does not keep the next from being tried.
    static TakeOver MergeRWDB(Sql::Connection& oldConn, Sql::Connection& newConn);
    static TakeOver MergeGateRWDB(Sql::Connection& oldConn, Sql::Connection& newConn);
    static std::vector<CSRWTableName> QueryAllTables(Sql::Connection& conn);

    /// The general save, the level progress, the configuration and the levels.
    DataService ClientRWDB;
    DataService ClientGateRWDB;
    DataService ClientRODB;
    DataService ClientGateRODB;
    /// Opened by the level editor only.
    EditorDataService ClientGatEditorDB;

private:
    static bool IsUpgradeDoneClientRWDB(DataService& ds);
    static void OnUpgradeClientRWDB(DataService& ds);
    static void OnUpgradeClientGateRWDB(DataService& ds);
    static void OnUpgradeClientRWDBDone(DataService& ds);
    void OnUpgradeClientGateRWDBDone(DataService& ds) const;
    void ExtraUpgradeClientGateRWDB(DataService& ds) const;
    bool IsPrevRWDBOldThen(std::unique_ptr<Sql::Connection>& conn, int targetVersion) const;

    Saves saves{ClientRWDB, ClientGateRWDB};
};

/// The connections of the running game.
Sql::Connection& SaveDB();
Sql::Connection& ProgressDB();
Sql::Connection& ConfigDB();
Sql::Connection& LevelsDB();

}  // namespace VeskGame

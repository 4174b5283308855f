#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ToolSingleton.h"
#include "core/data/DataService.h"
#include "core/data/EditorDataService.h"
#include "core/data/SaveCopies.h"

namespace VeskGame {

/// One row of the listing of a database's tables.
struct CSRWTableName {
    std::string Name;

    Sql::Row Columns() { return {"CSRWTableName", {{"Name", Name, Sql::Key::Primary}}}; }
};

/// Holds the four databases for the whole run, and knows how the two saves take over the rows of older ones.
class DBManager : public ToolSingleton<DBManager> {
public:
    /// What the repair of one save came to.
    struct Repair {
        /// The older file that was chosen, if any.
        std::optional<Path> file;
        /// False when the save could not be written; it is then as it was, but for the tables taken over.
        bool isDone = true;
        /// The tables that could not be written, and are as they were.
        std::vector<std::string_view> failedTables;
    };

    /// Opens the databases that the settings name. Throws `FatalError` when one of them cannot be used.
    void Setup() override;
    /// Opens the databases under the names that the four holders have been given.
    void OpenAll();

    /// The text that tells the player that a damaged save was set aside and mended, and whether all of it was kept;
    /// given the first time it is asked, so that the player is told once.
    std::optional<std::string> TakeDamagedSaveNotice();
    /// When the set of copies was made from which both saves came back, in seconds since 1970; the text of the
    /// notice then names its day.
    std::optional<std::int64_t> DamagedSaveCopyMade() const { return copyMade; }
    /// The second copy of both saves, which a start that opens them whole makes anew.
    SaveCopies Copies() const;
    /// Makes a new set of copies of both saves now. False, and logged, when none could be made; the set before stays.
    bool KeepCopies();

    /// Merges the best of the older saves over the present ones, each whether or not the other could be repaired.
    /// False when that could not be written.
    [[nodiscard]] bool RepairData();
    Repair RepairRWDB();
    Repair RepairGateRWDB(const std::optional<Path>& defaultDBFile);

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
    using MergeTables = TakeOver (*)(Sql::Connection& oldConn, Sql::Connection& newConn);

    static bool IsUpgradeDoneClientRWDB(DataService& ds);
    static void OnUpgradeClientRWDB(DataService& ds);
    static void OnUpgradeClientGateRWDB(DataService& ds);
    static void OnUpgradeClientRWDBDone(DataService& ds);
    void OnUpgradeClientGateRWDBDone(DataService& ds) const;
    void ExtraUpgradeClientGateRWDB(DataService& ds) const;
    bool IsPrevRWDBOldThen(std::unique_ptr<Sql::Connection>& conn, int targetVersion) const;
    static Repair RepairFrom(const std::optional<Path>& file, DataService& save, MergeTables merge);

    std::optional<std::string> damageNotice;
    std::optional<std::int64_t> copyMade;
};

/// The connections of the running game.
Sql::Connection& SaveDB();
Sql::Connection& ProgressDB();
Sql::Connection& ConfigDB();
Sql::Connection& LevelsDB();

}  // namespace VeskGame

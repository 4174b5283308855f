#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/sql/Connection.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// What a takeover of an older save's tables could not bring over.
struct TakeOver {
    /// Nothing of the older file could be read.
    bool isFileUnreadable = false;
    /// Tables that the older file lacks.
    std::vector<std::string_view> absent;
    /// Tables of which some rows, or all, could not be read; the rest of them were taken over.
    std::vector<std::string_view> unread;
    /// Tables that could not be written; the new save holds them as it did.
    std::vector<std::string_view> failed;
    bool IsWhole() const { return !isFileUnreadable && unread.empty() && failed.empty(); }
    TakeOver& operator+=(const TakeOver& other);
};

/// One keyed database in the data folder: made from its shipped template, opened, and upgraded once from the file of
/// an older version.
class DataService {
public:
    using OpAction = std::function<void(DataService&)>;
    using OpActionEnable = std::function<bool(DataService&)>;
    using ConnectionPtr = std::unique_ptr<Sql::Connection>;

    /// The version of a name without one.
    static constexpr int NoVersion = -1;

    DataService() = default;
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;
    ~DataService();

    /// Opens the database. A damaged save is set aside and begun anew from its template, which takes over all of it
    /// that can be read; whatever else stands in place of a file is moved aside. Throws `FatalError` when the database
    /// cannot be made, or when a save is locked or not permitted, or cannot be mended; that save is then left as it
    /// was.
    void Init();
    /// Finds the save's file in the data folder, and moves aside whatever else stands in its place.
    void Locate();
    /// The first step of `Init` for a save, for a caller that mends the saves together: true when the save is sound,
    /// and then brought up to date and open. Otherwise it is set aside, and the mended one is built beside it from the
    /// template and all that the damaged file gives (`Mended` tells what it could not), and left open there, but not
    /// yet put in its place: `PutMendingInPlace` does, or `MendFrom` first. A save that was lost whole is mended as one
    /// of which nothing can be read. Throws as `Init` does.
    bool OpenSave(bool isLost = false);
    /// Builds the mended save from a whole copy alone, in place of what `OpenSave` built, or of a sound save, and
    /// lets `prepare` finish it before it is checked and closed. Throws `FatalError` when it cannot be written; the
    /// caller then puts the damaged saves back.
    void MendFrom(const Path& copy, const std::function<void(Sql::Connection&)>& prepare);
    /// Builds the mended save from the template and all that an older save gives, beside this one, which is closed
    /// meanwhile; the mended one is left open. Throws as `MendFrom` does.
    void MendFromOlder(const Path& older);
    /// Puts the mended save in the place of the damaged one, and opens it. Throws `FatalError` when it cannot.
    void PutMendingInPlace();
    /// Leaves a damaged save in its place, to be mended at the next start, and removes what was built beside it.
    void PutBack();
    /// Opens the save in its place again, after a mend that was given up.
    void Reopen() { Connect(mDBPath); }
    /// Where a save is mended beside itself.
    Path MendingPath() const;
    const Path& DBPath() const { return mDBPath; }
    /// Where `Init` put a damaged save; empty when it found none.
    const Path& SetAsidePath() const { return setAsidePath; }
    /// What of the save set aside could not be kept.
    const TakeOver& Mended() const { return mended; }
    /// Removes a database file with its journal, which would otherwise be played back into the next file of that
    /// name. False, and logged, when either stays.
    static bool RemoveWithJournal(const Path& database);
    static Path JournalOf(const Path& database);

    std::optional<std::string> GetBytes() const { return GetBytes(mDBPath); }
    static std::optional<std::string> GetBytes(const Path& dbPath);
    static Path GetCloudDBPath();
    [[nodiscard]] static bool SaveCloudBytes(std::string_view bytes);
    /// The digest as 32 lower-case hexadecimal digits.
    static std::string QueryMD5(std::string_view fileByte);

    static Path GetLocalDBPath(const std::string& dbName);
    /// Null, and logged, when the file cannot be opened.
    static ConnectionPtr ConnDB(const Path& dbPath, Sql::OpenFlags flag);
    static void TryKey(Sql::Connection* conn, std::string_view pwd);
    /// A keyed connection to an older save; null, and logged, unless all of the file can be read.
    static ConnectionPtr ConnOldDB(const Path& dbPath, Sql::OpenFlags flag);
    /// A keyed read-only connection to a save that may be damaged; null, and logged, unless its tables can be listed.
    static ConnectionPtr ConnDamagedDB(const Path& dbPath);
    /// Whether the file opens. Its contents are not examined.
    static bool IsValidDB(const Path& dbPath);
    static bool IsTableExist(Sql::Connection& conn, std::string_view tableName);

    /// Takes over the rows of one table that can be read, in a transaction of its own; a row replaces the one with
    /// its key.
    template <class Record>
    static TakeOver MergeTable(Sql::Connection& oldConn, Sql::Connection& newConn) {
        std::vector<Record> rows;
        return Merge(
            oldConn, newConn, Sql::TableName<Record>(), [&rows] { return rows.emplace_back().Columns(); },
            [&] { return newConn.InsertOrReplaceAll(std::move(rows)); });
    }

    /// The ".db" file in that folder with the same name prefix and the highest version below that of the name.
    static std::optional<Path> QueryDBFileOldThen(const Path& searchPath, const std::string& dbName, bool warningLog);
    /// Up to `limitCheck` older files, newest first, saves set aside as damaged among them.
    static std::vector<Path> QueryDBFilesOldThen(const Path& searchPath, const std::string& dbName, int limitCheck);
    /// Whether the file is a save that `Init` set aside as damaged.
    static bool IsSetAside(const Path& file);
    static std::string NamePrefixExceptVersion(const std::string& dbName);
    static int QueryVersion(const std::string& dbName);

    /// An older save that is open and sound.
    struct OlderSave {
        Path file;
        ConnectionPtr conn;
    };
    /// The newest older file of that name in the data folder, passing over those that cannot be read.
    static std::optional<OlderSave> OpenNewestOlder(const std::string& dbName, Sql::OpenFlags flag);

    ConnectionPtr Conn;
    std::string DBName;
    bool IsForceOverride = false;
    Sql::OpenFlags OpenFlag = Sql::OpenFlags::ReadWriteCreate;
    Path TemplateFolder = Files::AssetFolder() / "Data";
    /// A save that lacks one of these is damaged.
    std::vector<std::string_view> RequiredTables;

    /// Takes over the tables of a save from an older or a damaged file.
    std::function<TakeOver(Sql::Connection& oldConn, Sql::Connection& newConn)> TakeOverTables;
    OpActionEnable IsUpgradeDone;
    OpAction OnUpgrade;
    OpAction OnUpgradeDone;
    /// Sets the marker that the older files were taken over, without taking them: a mended save was begun from them
    /// once, and taking their rows again would put an older moment under what the damaged file gives.
    OpAction MarkUpgraded;
    /// The older file, while the upgrade runs.
    ConnectionPtr ConnOld;
    std::string DBNameOld;

private:
    /// The version in a file's name, then the number under which it was set aside as damaged; the file of that version
    /// itself comes after those set aside, since it was begun in their place. No number for a file of another kind.
    using FileAge = std::pair<int, std::optional<int>>;
    static FileAge AgeOf(const Path& file);
    static ConnectionPtr OpenKeyed(const Path& dbPath, Sql::OpenFlags flag, bool isWholeNeeded);

    bool IsReadOnly() const { return OpenFlag == Sql::OpenFlags::ReadOnly; }
    void CopyDB(const std::string& dbName, const Path& toDBPath) const;
    void Open();
    void OpenAt(const Path& file);
    void Connect(const Path& file);
    bool IsSaveSound() const;
    void SetAside();
    void BuildMending(const Path& source);
    void StartMending();
    void Mend(const Path& source);
    void UpgradeDB(const std::string& dbName);
    static TakeOver Merge(Sql::Connection& oldConn, Sql::Connection& newConn, std::string_view table,
                          const Sql::RowSource& nextRow, const std::function<bool()>& writeRows);

    Path mDBPath;
    Path setAsidePath;
    TakeOver mended;
};

}  // namespace VeskGame

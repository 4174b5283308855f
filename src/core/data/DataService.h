#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sql/Connection.h"
#include "runtime/base/Files.h"

namespace VeskGame {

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

    /// A damaged save is set aside and begun anew. Throws `FatalError` when the database cannot be made, or when a
    /// save is locked or not permitted; that save is left as it is.
    void Init();
    const Path& DBPath() const { return mDBPath; }
    /// Where `Init` put a damaged save; empty when it found none.
    const Path& SetAsidePath() const { return setAsidePath; }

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
    /// Whether the file opens. Its contents are not examined.
    static bool IsValidDB(const Path& dbPath);
    static bool IsTableExist(Sql::Connection& conn, std::string_view tableName);

    /// Takes over the rows of one table, all or none; a row replaces the one with its key. False when that failed.
    template <class Record>
    static bool MergeTable(Sql::Connection& oldConn, Sql::Connection& newConn) {
        return Merge(oldConn, newConn, Sql::TableName<Record>(),
                     [&] { return newConn.InsertOrReplaceAll(oldConn.Table<Record>().All()); });
    }

    /// The ".db" file in that folder with the same name prefix and the highest version below that of the name.
    static std::optional<Path> QueryDBFileOldThen(const Path& searchPath, const std::string& dbName, bool warningLog);
    /// Up to `limitCheck` older files, newest first.
    static std::vector<Path> QueryDBFilesOldThen(const Path& searchPath, const std::string& dbName, int limitCheck);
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

    OpActionEnable IsUpgradeDone;
    OpAction OnUpgrade;
    OpAction OnUpgradeDone;
    /// The older file, while the upgrade runs.
    ConnectionPtr ConnOld;
    std::string DBNameOld;

private:
    bool IsReadOnly() const { return OpenFlag == Sql::OpenFlags::ReadOnly; }
    void CopyDB(const std::string& dbName, const Path& toDBPath) const;
    void Open();
    bool IsSaveSound() const;
    void SetSaveAside();
    void UpgradeDB(const std::string& dbName);
    static bool Merge(Sql::Connection& oldConn, Sql::Connection& newConn, std::string_view table,
                      const std::function<bool()>& copyRows);

    Path mDBPath;
    Path setAsidePath;
};

}  // namespace VeskGame

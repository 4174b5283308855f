/*
 * Opens one SQLite database file and, for a save, keeps it usable. `Init` locates the file, copies
 * the shipped template where needed and connects; a save is then checked and upgraded from the
 * newest readable older version. A damaged save is set aside while a new one is built beside it,
 * filled with what can be read and renamed into place. `mDBPath`, `setAsidePath`, `Conn` and
 * `mended` carry the state between these steps, so the path must be located first, and a failure
 * in `BuildMending` or in the final rename puts the old save back.
 */
#include "core/data/DataService.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

#include <openssl/evp.h>
#include <unistd.h>

#include "core/common/GlobalVariables.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/base/SharedLibrary.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

constexpr std::string_view Extension = ".db";
constexpr std::string_view VersionMark = "_v";
/// What follows the name of a save that was set aside as damaged, and its number.
constexpr std::string_view SetAsideMark = ".damaged-";

// Receives the result of the `COUNT(*)` queries, which name their column `Num` to match.
struct TableCount {
    int Num = 0;

    Sql::Row Columns() { return {"TableCount", {{"Num", Num}}}; }
};

/// Where a save is mended beside the damaged one.
Path MendingOf(const Path& database) {
    return database.string() + ".mending";
}

/// Whether anything stands at the path, a link that leads nowhere too.
bool IsAnythingAt(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool IsSomethingButAFile(const Path& path) {
    std::error_code ignored;
    // The second test follows links: a link to a regular file passes as a file, while a folder or
    // a link that leads nowhere does not.
    return IsAnythingAt(path) && !std::filesystem::is_regular_file(path, ignored);
}

/// The cryptography library, opened at the first digest; the database library loads it too.
struct CryptoLibrary {
    SharedLibrary library{"libcrypto.so.3"};
    LATE_BOUND(library, EVP_Digest);
    LATE_BOUND(library, EVP_md5);
};

std::vector<unsigned char> ComputeHash(std::string_view bytes) {
    static CryptoLibrary crypto;
    if (!crypto.library.IsComplete()) {
        throw std::runtime_error(crypto.library.Fault());
    }
    // The buffer starts at the largest digest size and is cut to the length that the call reports,
    // which is 16 bytes for MD5.
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    crypto.EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, crypto.EVP_md5(), nullptr);
    digest.resize(size);
    return digest;
}

}  // namespace

DataService::~DataService() {
    if (Conn) {
        Log::Info("关闭数据库:{}", DBName);
    }
}

void DataService::Init() {
    if (DBName.empty()) {
        Log::Error("数据库名称未设定错误！");
        return;
    }
    Log::Info("初始化数据库 {}", DBName);
    Locate();
    if (IsReadOnly()) {
        // False means that a mended save has been built but still lies under its temporary name.
        Open();
    } else if (!OpenSave()) {
        PutMendingInPlace();
    }
    Log::Info("数据库初始化完成 {}", DBName);
}

void DataService::Locate() {
    mDBPath = GetLocalDBPath(DBName);
    if (IsSomethingButAFile(mDBPath)) {
        // For a save, the `setAsidePath` left by this call makes `OpenSave` go straight to
        // mending; for a read-only database, `Open` copies a fresh template to the freed place.
        SetAside();
    }
}

// Returns true with the sound, upgraded save open at its own path. Returns false with the mended
// one open at `MendingPath`, where it waits for `PutMendingInPlace`.
bool DataService::OpenSave(bool isLost) {
    if (mDBPath.empty()) {
        Locate();
    }
    if (isLost && setAsidePath.empty()) {
        Log::Warning("{} is gone, and is mended as a save of which nothing can be read", mDBPath.string());
    } else if (setAsidePath.empty()) {
        Open();
        if (IsSaveSound()) {
            UpgradeDB(DBName);
            return true;
        }
        SetAside();
    }
    // For a lost save the path is empty, which `Mend` records as an unreadable file.
    BuildMending(setAsidePath);
    return false;
}

void DataService::BuildMending(const Path& source) {
    // The save is mended beside the damaged one, which keeps its place until the mended one takes it: a game ended
    // meanwhile mends it again at its next start. A save that cannot be mended now is put back, to be mended later.
    try {
        StartMending();
        Mend(source);
    } catch (const FatalError&) {
        PutBack();
        throw;
    } catch (const Sql::Error& error) {
        PutBack();
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), error.what()));
    }
}

void DataService::StartMending() {
    const Path mending = MendingPath();
    // A file left by an interrupted mend may be half filled, and `CopyDB` would keep it when
    // overriding is off.
    if (!RemoveWithJournal(mending)) {
        throw FatalError(fmt::format("Cannot remove {}.", mending.string()));
    }
    OpenAt(mending);
    // The file checked here is a fresh copy of the template, so damage in it points to the
    // installed game and not to the player's save.
    if (!IsSaveSound()) {
        throw FatalError(fmt::format("The game's file Data/{} is damaged. Please install the game again.", DBName));
    }
}

// Builds the mended save from an older one and accepts nothing less than a complete takeover. The
// result stays open at `MendingPath`; unlike `BuildMending`, a failure here leaves the clearing up
// to the caller.
void DataService::MendFromOlder(const Path& older) {
    Conn.reset();
    // `Mend` may do no more than set a flag in this record, so an earlier outcome must not linger
    // in it.
    mended = {};
    try {
        StartMending();
        Mend(older);
    } catch (const Sql::Error& error) {
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), error.what()));
    }
    if (!mended.IsWhole()) {
        throw FatalError(fmt::format("Cannot take over all of {}.", older.string()));
    }
}

// Starts from a byte copy of a save instead of the template, so no tables are merged. The result
// is left closed at `MendingPath`.
void DataService::MendFrom(const Path& copy, const std::function<void(Sql::Connection&)>& prepare) {
    Conn.reset();
    const Path mending = MendingPath();
    try {
        // `copy_file` fails when its target exists, so a leftover has to go first.
        if (!RemoveWithJournal(mending)) {
            throw FatalError(fmt::format("Cannot remove {}.", mending.string()));
        }
        std::filesystem::copy_file(copy, mending);
        Connect(mending);
        // Runs before the check, so that the changes it makes are checked too.
        prepare(*Conn);
        if (!IsSaveSound()) {
            throw FatalError(fmt::format("Cannot mend the save {} from its copy {}.", mDBPath.string(), copy.string()));
        }
        Conn.reset();
    } catch (const std::filesystem::filesystem_error& error) {
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), error.code().message()));
    } catch (const Sql::Error& error) {
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), error.what()));
    }
    mended = {};
}

void DataService::PutMendingInPlace() {
    // The connection closes before the rename, so that SQLite is done with the file under its old
    // name.
    Conn.reset();
    std::error_code error;
    Files::Rename(MendingPath(), mDBPath, error);
    if (error) {
        PutBack();
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), error.message()));
    }
    Connect(mDBPath);
}

Path DataService::MendingPath() const {
    return MendingOf(mDBPath);
}

Path DataService::JournalOf(const Path& database) {
    return database.string() + "-journal";
}

bool DataService::RemoveWithJournal(const Path& database) {
    // The journal goes first. If the database went first and the second removal failed, the
    // orphaned journal could be played back into the next file at that path. A file that does not
    // exist is no error for `remove`.
    for (const Path& file : {JournalOf(database), database}) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) {
            Log::Error("cannot remove {}: {}", file.string(), error.message());
            return false;
        }
    }
    return true;
}

void DataService::CopyDB(const std::string& dbName, const Path& toDBPath) const {
    // A save that already exists is the player's own and is left alone, unless overriding is on.
    if (!IsForceOverride && !IsReadOnly() && Files::Exists(toDBPath)) {
        return;
    }
    const Path templatePath = TemplateFolder / dbName;
    const auto shipped = Files::Read(templatePath);
    if (!shipped) {
        throw FatalError(
            fmt::format("The game's file {} is missing. Please install the game again.", templatePath.string()));
    }
    // The bytes are compared, so a template changed by a newer installation replaces the old copy
    // even under the same name.
    if (!IsForceOverride && IsValidDB(toDBPath) && Files::Read(toDBPath) == shipped) {
        return;
    }
    Log::Info("复制数据库 {}", dbName);
    // A journal left by the file that was here before would be played back into the new one.
    std::error_code error;
    std::filesystem::remove(JournalOf(toDBPath), error);
    if (error) {
        throw FatalError(fmt::format("Cannot remove {}: {}.", JournalOf(toDBPath).string(), error.message()));
    }
    if (!Files::Write(toDBPath, *shipped)) {
        throw FatalError(fmt::format("Cannot write {}: {}.", toDBPath.string(), std::strerror(errno)));
    }
    Log::Info("数据库复制完成!");
}

void DataService::Open() {
    OpenAt(mDBPath);
}

void DataService::OpenAt(const Path& file) {
    // The template is chosen by `DBName` while the target may be another path, which is how
    // `StartMending` gets fresh tables beside the save.
    CopyDB(DBName, file);
    Connect(file);
}

void DataService::Connect(const Path& file) {
    Log::Info("打开数据库 {}", DBName);
    Conn = ConnDB(file, OpenFlag);
    if (!Conn) {
        throw FatalError(fmt::format("Cannot open {}. Please check its permissions.", file.string()));
    }
    TryKey(Conn.get(), GlobalVariables::KeyDB);
}

// Returns false for damage that mending can cure. A lock or a system fault throws instead, because
// the rows may be intact and replacing the file would not help.
bool DataService::IsSaveSound() const {
    using Cause = Sql::Error::Cause;
    try {
        Conn->CheckIntegrity();
        for (const std::string_view table : RequiredTables) {
            if (!IsTableExist(*Conn, table)) {
                // A missing table counts as damaged content, so the save is mended instead of
                // refused.
                throw Sql::Error(Cause::Content, fmt::format("no such table: {}", table));
            }
        }
        // SQLite creates its journal beside the database, and the mended save is built and renamed
        // there, so a writable file alone is not enough.
        if (euidaccess(mDBPath.parent_path().c_str(), W_OK) != 0) {
            throw Sql::Error(Cause::System, "its folder is write-protected");
        }
        Conn->CheckWritable();
        return true;
    } catch (const Sql::Error& error) {
        if (error.cause == Cause::Locked) {
            throw FatalError(
                fmt::format("The save {} is locked by another program. Close it and start again.", mDBPath.string()));
        }
        if (error.cause == Cause::System) {
            throw FatalError(fmt::format("Cannot use the save {}: {}.", mDBPath.string(), error.what()));
        }
        Log::Warning("the save {} is damaged: {}", mDBPath.string(), error.what());
        return false;
    }
}

void DataService::SetAside() {
    Conn.reset();
    int number = 0;
    // Takes the first free number: with "a_v8.db.damaged-1" present, the next save becomes
    // "a_v8.db.damaged-2".
    do {
        setAsidePath = fmt::format("{}{}{}", mDBPath.string(), SetAsideMark, ++number);
    } while (IsAnythingAt(setAsidePath));
    // A file stays in its place under a second name, until the mended save replaces it. Its journal moves aside with
    // it, since it would be played back into the mended save.
    std::error_code error;
    if (std::filesystem::is_regular_file(mDBPath, error)) {
        std::filesystem::create_hard_link(mDBPath, setAsidePath, error);
    }
    // Reached with nothing at the new name when the save is not a regular file or the file system
    // refuses hard links. A successful rename also clears the error of the failed link.
    if (!IsAnythingAt(setAsidePath)) {
        std::filesystem::rename(mDBPath, setAsidePath, error);
    }
    if (!error && !Files::SyncFolder(mDBPath.parent_path())) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        throw FatalError(fmt::format("Cannot move {} aside: {}.", mDBPath.string(), error.message()));
    }
    // A database that was closed properly has no journal, so a failure of this rename is not
    // reported.
    std::filesystem::rename(JournalOf(mDBPath), JournalOf(setAsidePath), error);
    Log::Warning("{} is damaged and kept as {}", mDBPath.string(), setAsidePath.string());
}

// Undoes `SetAside` and drops the unfinished mended save. With nothing set aside, only the second
// part applies.
void DataService::PutBack() {
    Conn.reset();
    std::error_code error;
    std::filesystem::remove(JournalOf(MendingOf(mDBPath)), error);
    std::filesystem::remove(MendingOf(mDBPath), error);
    if (setAsidePath.empty()) {
        return;
    }
    // After a hard link both names lead to one file, and dropping the second name is enough.
    // Otherwise whatever took the save's place is removed and the old file moves back. An error
    // from the comparison itself, as when the save's place is empty, is overwritten by the calls
    // that follow.
    if (std::filesystem::equivalent(mDBPath, setAsidePath, error)) {
        std::filesystem::remove(setAsidePath, error);
    } else {
        std::filesystem::remove(JournalOf(mDBPath), error);
        std::filesystem::remove(mDBPath, error);
        std::filesystem::rename(setAsidePath, mDBPath, error);
    }
    if (error) {
        Log::Error("the damaged save stays as {}: {}", setAsidePath.string(), error.message());
        return;
    }
    // The journal returns with its database, since SQLite needs it to roll back an unfinished
    // transaction.
    std::filesystem::rename(JournalOf(setAsidePath), JournalOf(mDBPath), error);
    // Cleared so that a later `OpenSave` examines the file again instead of going straight to
    // mending.
    setAsidePath.clear();
}

void DataService::Mend(const Path& source) {
    // Marked before the rows arrive, so that the next start does not run the upgrade and put rows
    // of a still older save over the mended ones.
    if (MarkUpgraded) {
        MarkUpgraded(*this);
    }
    const auto damaged = source.empty() ? nullptr : ConnDamagedDB(source);
    if (damaged) {
        mended = TakeOverTables(*damaged, *Conn);
        // A table that the damaged save lacks was lost with it; an older save may not have known it yet.
        if (source == setAsidePath) {
            std::ranges::move(mended.absent, std::back_inserter(mended.unread));
            mended.absent.clear();
        }
    } else {
        mended.isFileUnreadable = true;
    }
    // A refused write means that rows which could be read did not all arrive, so the mend is given
    // up instead of being passed off as complete.
    if (Conn->WasEverRefused()) {
        throw FatalError(fmt::format("Cannot mend the save {}: {}.", mDBPath.string(), Conn->LastFailure()));
    }
}

void DataService::UpgradeDB(const std::string& dbName) {
    // A holder without all three callbacks is never upgraded. The test that reads the marker comes
    // last, after its callback is known to exist.
    if (!OnUpgrade || !IsUpgradeDone || !OnUpgradeDone || IsUpgradeDone(*this)) {
        return;
    }
    if (auto older = OpenNewestOlder(dbName, OpenFlag)) {
        DBNameOld = older->file.filename().string();
        Log::Info("查找新数据库={} 对应老版本路径={}", dbName, DBNameOld);
        // Stored in the holder because the callback receives only the holder and finds the older
        // save there.
        ConnOld = std::move(older->conn);
        OnUpgrade(*this);
    }
    // Runs even when no older save was found, so that the save is marked and the search is not
    // repeated at each start.
    OnUpgradeDone(*this);
    if (ConnOld) {
        Log::Info("关闭数据库:{}", DBNameOld);
        ConnOld.reset();
    }
}

// Copies one table and reports what went wrong as lists of table names. Rows that could be read
// are still written when others could not, so a table may be listed as both unread and failed.
TakeOver DataService::Merge(Sql::Connection& oldConn, Sql::Connection& newConn, std::string_view table,
                            const Sql::RowSource& nextRow, const std::function<bool()>& writeRows) {
    TakeOver result;
    if (!IsTableExist(oldConn, table)) {
        Log::Info("不存在数据表，无需升级。{}", table);
        result.absent.push_back(table);
        return result;
    }
    int count = 0;
    // The comma expression counts the call and then returns the answer of `nextRow`.
    if (!oldConn.ReadReadable(table, [&] { return ++count, nextRow(); })) {
        Log::Warning("only {} rows of {} could be read", count, table);
        result.unread.push_back(table);
    }
    if (count == 0) {
        Log::Info("老数据表中无数据，无需升级。{}", table);
    } else if (!newConn.TransactionOfItsOwn(writeRows)) {
        Log::Error("数据表迁移失败!{}", table);
        result.failed.push_back(table);
    }
    return result;
}

TakeOver& TakeOver::operator+=(const TakeOver& other) {
    isFileUnreadable = isFileUnreadable || other.isFileUnreadable;
    for (const auto& [list, more] :
         {std::pair(&absent, &other.absent), {&unread, &other.unread}, {&failed, &other.failed}}) {
        // Names are appended without a search for duplicates.
        list->insert(list->end(), more->begin(), more->end());
    }
    return *this;
}

std::optional<std::string> DataService::GetBytes(const Path& dbPath) {
    return Files::Read(dbPath);
}

// The name "cloud.db" has no version mark, so the searches for older saves never choose it.
Path DataService::GetCloudDBPath() {
    return GetLocalDBPath("cloud");
}

bool DataService::SaveCloudBytes(std::string_view bytes) {
    return Files::Write(GetCloudDBPath(), bytes);
}

std::string DataService::QueryMD5(std::string_view fileByte) {
    // Each byte becomes two digits with a leading zero, 10 giving "0a", so an MD5 digest is 32
    // characters long.
    return fmt::format("{:02x}", fmt::join(ComputeHash(fileByte), ""));
}

Path DataService::GetLocalDBPath(const std::string& dbName) {
    return Files::DataFolder() / fmt::format("{}{}", dbName, Extension);
}

DataService::ConnectionPtr DataService::ConnDB(const Path& dbPath, Sql::OpenFlags flag) {
    try {
        return std::make_unique<Sql::Connection>(dbPath, flag);
    } catch (const Sql::Error& error) {
        Log::Error("数据库打开失败！{}: {}", dbPath.string(), error.what());
        return nullptr;
    }
}

void DataService::TryKey(Sql::Connection* conn, std::string_view pwd) {
    if (conn) {
        conn->Key(pwd);
        conn->NoKey();
    }
}

DataService::ConnectionPtr DataService::ConnOldDB(const Path& dbPath, Sql::OpenFlags flag) {
    return OpenKeyed(dbPath, flag, true);
}

DataService::ConnectionPtr DataService::ConnDamagedDB(const Path& dbPath) {
    return OpenKeyed(dbPath, Sql::OpenFlags::ReadOnly, false);
}

// Shared by both openers, which differ in whether the whole file must pass the integrity check.
DataService::ConnectionPtr DataService::OpenKeyed(const Path& dbPath, Sql::OpenFlags flag, bool isWholeNeeded) {
    try {
        auto conn = std::make_unique<Sql::Connection>(dbPath, flag);
        TryKey(conn.get(), GlobalVariables::KeyDB);
        if (isWholeNeeded) {
            conn->CheckIntegrity();
        }
        // SQLite reads little of a file until the first query, so this one also brings out an
        // unreadable file here, inside the `try`. A database without entries is refused as well,
        // which lets the search go on to an older one.
        if (conn->Select<TableCount>("SELECT COUNT(*) AS Num FROM sqlite_master").front().Num == 0) {
            throw Sql::Error(Sql::Error::Cause::Content, "it is empty");
        }
        return conn;
    } catch (const Sql::Error& error) {
        Log::Warning("the save {} cannot be read and is passed over: {}", dbPath.string(), error.what());
        return nullptr;
    }
}

bool DataService::IsValidDB(const Path& dbPath) {
    return Files::Exists(dbPath) && ConnDB(dbPath, Sql::OpenFlags::ReadOnly) != nullptr;
}

bool DataService::IsTableExist(Sql::Connection& conn, std::string_view tableName) {
    constexpr const char* Count = "SELECT COUNT(*) AS Num FROM sqlite_master WHERE type='table' AND name=?;";
    return conn.Select<TableCount>(Count, {std::string(tableName)}).front().Num > 0;
}

// Finds the highest version below that of `dbName`: with versions 5, 7 and 9 on disk and a name
// ending in "_v9", it returns the file of version 7. A folder that cannot be opened gives no
// candidates.
std::optional<Path> DataService::QueryDBFileOldThen(const Path& searchPath, const std::string& dbName,
                                                    bool warningLog) {
    const std::string prefix = NamePrefixExceptVersion(dbName);
    if (prefix.empty()) {
        Log::Error("数据库名不包含名称前缀错误!{}", dbName);
        return std::nullopt;
    }
    const int ownVersion = QueryVersion(dbName);
    if (ownVersion == NoVersion) {
        Log::Error("数据库名不包含版本号错误!{}", dbName);
        return std::nullopt;
    }
    std::optional<Path> best;
    int bestVersion = NoVersion;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(searchPath, ignored)) {
        const std::string name = entry.path().filename().string();
        const int version = QueryVersion(name);
        const bool isOfThisDatabase = name.starts_with(prefix) && name.ends_with(Extension);
        // `bestVersion` starts at `NoVersion`, so a file without a version can never win the
        // comparison.
        if (isOfThisDatabase && entry.is_regular_file(ignored) && version > bestVersion && version < ownVersion) {
            best = entry.path();
            bestVersion = version;
        }
    }
    if (!best && warningLog) {
        Log::Warning("未找到老版本数据库，无需升级!{}", dbName);
    }
    return best;
}

// Unlike `QueryDBFileOldThen`, this also finds saves that were set aside, including those of the
// current version. `limitCheck` must not be negative.
std::vector<Path> DataService::QueryDBFilesOldThen(const Path& searchPath, const std::string& dbName, int limitCheck) {
    const std::string prefix = NamePrefixExceptVersion(dbName);
    const FileAge ownAge = AgeOf(dbName + std::string(Extension));
    std::vector<std::pair<FileAge, Path>> older;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(searchPath, ignored)) {
        const FileAge age = AgeOf(entry.path());
        const bool isOfThisDatabase = entry.path().filename().string().starts_with(prefix) && age.second;
        if (isOfThisDatabase && entry.is_regular_file(ignored) && age.first != NoVersion && age < ownAge) {
            older.emplace_back(age, entry.path());
        }
    }
    // The newest come first, so the limit cuts off the oldest.
    std::ranges::sort(older, std::greater{});
    std::vector<Path> files;
    for (const Path& file : older | std::views::take(limitCheck) | std::views::values) {
        files.push_back(file);
    }
    return files;
}

// Orders files by version, then by number. Within version 8 the plain file has the largest number
// and is newer than ".damaged-2", which is newer than ".damaged-1". A missing number marks a file
// that the search leaves out.
DataService::FileAge DataService::AgeOf(const Path& file) {
    const std::string name = file.filename().string();
    if (name.ends_with(Extension)) {
        return {QueryVersion(name), std::numeric_limits<int>::max()};
    }
    if (!IsSetAside(file)) {
        return {NoVersion, std::nullopt};
    }
    const size_t mark = name.rfind(SetAsideMark);
    return {QueryVersion(name.substr(0, mark)), ParseInt(name.substr(mark + SetAsideMark.size()))};
}

bool DataService::IsSetAside(const Path& file) {
    const std::string name = file.filename().string();
    const size_t mark = name.rfind(SetAsideMark);
    // The extension must stand directly before the mark, as in "a_v8.db.damaged-1".
    return mark != std::string::npos && name.substr(0, mark).ends_with(Extension);
}

std::optional<DataService::OlderSave> DataService::OpenNewestOlder(const std::string& dbName, Sql::OpenFlags flag) {
    const Path& folder = Files::DataFolder();
    auto file = QueryDBFileOldThen(folder, dbName, true);
    while (file) {
        if (auto conn = ConnOldDB(*file, flag)) {
            return OlderSave{*file, std::move(conn)};
        }
        // The rejected file's name becomes the new upper bound, so each round looks at a lower
        // version and the loop comes to an end.
        file = QueryDBFileOldThen(folder, file->filename().string(), false);
    }
    return std::nullopt;
}

std::string DataService::NamePrefixExceptVersion(const std::string& dbName) {
    const size_t mark = dbName.rfind(VersionMark);
    // Cuts at the last mark, so "a_v2_v8" gives "a_v2".
    return mark == std::string::npos ? "" : dbName.substr(0, mark);
}

// Accepts a name with or without the extension: "a_v12.db" gives 12. A name without a mark, or
// with nothing after it, gives `NoVersion`, while text that is not a number gives 0 and still
// counts as a version.
int DataService::QueryVersion(const std::string& dbName) {
    const std::string name = ReplaceAll(dbName, Extension, "");
    const size_t mark = name.rfind(VersionMark);
    if (mark == std::string::npos || name.ends_with(VersionMark)) {
        return NoVersion;
    }
    return ParseInt(name.substr(mark + VersionMark.size())).value_or(0);
}

}  // namespace VeskGame

/*
 * Runs SQL on one SQLite database file and turns a failure into either a thrown `Error` or a
 * logged false. Reads go through `Read`, which keeps prepared statements by their text and throws;
 * writes go through `Execute`, which wraps it and answers false. Both share the flag of a lost
 * transaction: a failure in `Read` sets it, `Execute` then refuses further work, and
 * `EndTransaction` settles it. `RunOnce` stands apart from that flag and keeps no statement. A
 * key, where one is used, must be given before the first statement.
 */
#include "core/data/sql/Connection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/data/sql/SqliteLibrary.h"
#include "runtime/base/Log.h"

namespace VeskGame::Sql {
namespace {

// How long a statement that meets the lock of another connection keeps trying before it fails.
constexpr int LockWaitMilliseconds = 250;

std::string Definition(const Field& field) {
    // Both lists are read by position, so they must follow the order of the alternatives of
    // `Field::member` and of the values of `Key`; `Zeros` in `AddMissingColumns` follows the first
    // order too.
    constexpr std::array Types = {"INTEGER", "REAL", "TEXT"};
    constexpr std::array Keys = {"", " PRIMARY KEY NOT NULL", " PRIMARY KEY AUTOINCREMENT NOT NULL"};
    return fmt::format("[{}] {}{}", field.name, Types.at(field.member.index()),
                       Keys.at(static_cast<size_t>(field.key)));
}

void AddToList(std::string& list, std::string_view item) {
    list += list.empty() ? "" : ", ";
    list += item;
}

}  // namespace

Connection::Connection(const Path& path, OpenFlags flags) : path(path), database(nullptr, Sqlite().sqlite3_close) {
    if (const SharedLibrary& library = Sqlite().library; !library.IsComplete()) {
        throw Error(Error::Cause::System, library.Fault());
    }
    sqlite3* opened = nullptr;
    const int code = Sqlite().sqlite3_open_v2(path.c_str(), &opened, static_cast<int>(flags), nullptr);
    // SQLite mostly hands out a handle even when opening fails. It is owned before the code is
    // looked at, so that it is closed, and the error is read from it while it is still open.
    database.reset(opened);
    if (code != SQLITE_OK) {
        throw LastErrorOf(opened);
    }
    Sqlite().sqlite3_busy_timeout(opened, LockWaitMilliseconds);
}

// A wrong passphrase is not noticed here: it shows as an error of the first statement that reads
// the file.
void Connection::Key(std::string_view passphrase) {
    Sqlite().sqlite3_key(database.get(), passphrase.data(), static_cast<int>(passphrase.size()));
}

void Connection::NoKey() {
    Sqlite().sqlite3_key(database.get(), nullptr, 0);
}

void Connection::Read(const std::string& sql, const std::vector<Value>& values, const RowSource& nextRow) {
    ++queryCount;
    try {
        statements.try_emplace(sql, database.get(), sql).first->second.Run(values, nextRow);
    } catch (const Error&) {
        // Even a failed read that the caller catches loses the transaction around it.
        isTransactionLost = transactionDepth > 0;
        throw;
    }
}

bool Connection::Execute(const std::string& sql, const std::vector<Value>& values) {
    if (isTransactionLost) {
        return false;
    }
    try {
        Read(sql, values, nullptr);
        return true;
    } catch (const Error& error) {
        NoteFailure(error);
        return false;
    }
}

bool Connection::CreateTableFor(const Row& row) {
    std::string columns;
    for (const Field& field : row.fields) {
        AddToList(columns, Definition(field));
    }
    return Execute(fmt::format("CREATE TABLE IF NOT EXISTS [{}] ({})", row.table, columns));
}

bool Connection::InsertRow(const Row& row, Insertion insertion) {
    int* assignedKey = nullptr;
    std::string columns;
    std::string places;
    std::vector<Value> values;
    for (const Field& field : row.fields) {
        // A new key is left to the database. The pointer leads into the caller's record, which
        // receives the number once the row is in.
        if (field.key == Sql::Key::AutoIncrement && insertion == Insertion::NewKey) {
            assignedKey = std::get<int*>(field.member);
            continue;
        }
        AddToList(columns, fmt::format("[{}]", field.name));
        AddToList(places, "?");
        values.push_back(field.Get());
    }
    const char* verb = insertion == Insertion::Replace ? "INSERT OR REPLACE" : "INSERT";
    if (!Execute(fmt::format("{} INTO [{}] ({}) VALUES ({})", verb, row.table, columns, places), values)) {
        return false;
    }
    if (assignedKey) {
        *assignedKey = static_cast<int>(Sqlite().sqlite3_last_insert_rowid(database.get()));
    }
    return true;
}

bool Connection::UpdateRow(const Row& row) {
    std::string assignments;
    std::vector<Value> values;
    for (const Field& field : row.fields) {
        if (field.key == Sql::Key::None) {
            AddToList(assignments, fmt::format("[{}] = ?", field.name));
            values.push_back(field.Get());
        }
    }
    const Field& key = row.PrimaryKey();
    // The key fills the last question mark, after those of the assignments. SQLite counts a
    // matched row as changed even if its values stay the same, so false means a failure or that no
    // row has this key.
    values.push_back(key.Get());
    return Execute(fmt::format("UPDATE [{}] SET {} WHERE [{}] = ?", row.table, assignments, key.name), values) &&
           Sqlite().sqlite3_changes(database.get()) > 0;
}

bool Connection::DeleteRow(const Row& row) {
    const Field& key = row.PrimaryKey();
    return Execute(fmt::format("DELETE FROM [{}] WHERE [{}] = ?", row.table, key.name), {key.Get()}) &&
           Sqlite().sqlite3_changes(database.get()) > 0;
}

bool Connection::DeleteRows(std::string_view table) {
    return Execute(fmt::format("DELETE FROM [{}]", table));
}

bool Connection::Transaction(const std::function<bool()>& work) {
    return RunTransaction(work, false);
}

// A failure within this work is taken back alone and the transaction around may go on, whereas one
// within `Transaction` loses the outer work as well.
bool Connection::TransactionOfItsOwn(const std::function<bool()>& work) {
    return RunTransaction(work, true);
}

bool Connection::RunTransaction(const std::function<bool()>& work, bool isOfItsOwn) {
    // Each depth has its own name, so that one that ends takes back the inner ones that a failure left open.
    const std::string savepoint = fmt::format("work{}", transactionDepth + 1);
    if (!Execute("SAVEPOINT " + savepoint)) {
        return false;
    }
    ++transactionDepth;
    // Actions added from here on belong to this work and are dropped if it is not kept; the
    // earlier ones belong to the transactions around it.
    const size_t earlierActions = afterCommit.size();
    bool isWanted = false;
    try {
        isWanted = work();
    } catch (const Error& error) {
        NoteFailure(error);
        isTransactionLost = true;
    } catch (...) {
        isTransactionLost = true;
        EndTransaction(savepoint, false, earlierActions, false);
        throw;
    }
    return EndTransaction(savepoint, isWanted, earlierActions, isOfItsOwn);
}

bool Connection::EndTransaction(const std::string& savepoint, bool isWanted, size_t earlierActions, bool isOfItsOwn) {
    // `Execute` refuses once a statement has failed, so work that overlooked the failure and
    // returned true is still not kept. At the outermost depth this release is the commit.
    const bool isKept = isWanted && Execute("RELEASE " + savepoint);
    if (!isKept) {
        afterCommit.resize(earlierActions);
    }
    if (--transactionDepth > 0) {
        // Nothing had failed when this one began, or it could not have begun.
        if (isOfItsOwn && !Sqlite().sqlite3_get_autocommit(database.get())) {
            // While SQLite still holds the transaction open, going back to the savepoint undoes
            // the failed part. If SQLite ended it by itself, as it may on a full disk, the outer
            // work is gone too and stays lost.
            isTransactionLost = false;
        }
        // A statement that fails here leaves the transaction around lost, which then takes back the whole of it.
        if (!isKept && Execute("ROLLBACK TO " + savepoint)) {
            // Rolling back to a savepoint leaves the savepoint itself in place, so it is released
            // too.
            static_cast<void>(Execute("RELEASE " + savepoint));
        }
        return isKept;
    }
    // The flag is cleared first, or `Execute` would refuse the rollback.
    isTransactionLost = false;
    RollBackIfOpen();
    // The list is emptied before the actions run, so that one may open a transaction or add
    // actions of its own without changing the list being walked.
    for (const auto& action : std::exchange(afterCommit, {})) {
        action();
    }
    return isKept;
}

void Connection::RollBackIfOpen() {
    if (!Sqlite().sqlite3_get_autocommit(database.get())) {
        // The failure is logged; the database ends a transaction that it cannot take back on its own.
        static_cast<void>(Execute("ROLLBACK"));
    }
}

void Connection::AfterCommit(std::function<void()> action) {
    if (transactionDepth > 0) {
        afterCommit.push_back(std::move(action));
    } else {
        action();
    }
}

// Reads all rows that can still be read, in the order of their ids, and returns whether none was
// passed over. With rows 5, 6 and 7, of which 6 is damaged, the read fails after 5,
// `ReadableAfter` finds 6, and reading goes on behind it with 7.
bool Connection::ReadReadable(std::string_view table, const RowSource& nextRow) {
    const std::string rows =
        fmt::format("SELECT *, _rowid_ AS [_rowid_] FROM [{}] WHERE _rowid_ > ? ORDER BY _rowid_", table);
    const std::string seek =
        fmt::format("SELECT _rowid_ AS [_rowid_] FROM [{}] WHERE _rowid_ > ? ORDER BY _rowid_ LIMIT 1", table);
    bool isWhole = true;
    int lastRead = std::numeric_limits<int>::min();
    for (std::optional<int> after = lastRead; after; after = ReadableAfter(seek, lastRead)) {
        lastRead = *after;
        try {
            Read(rows, {lastRead}, [&] {
                Row row = nextRow();
                // The row id is read along with the record, so that after a failure `lastRead`
                // tells where to go on.
                row.fields.emplace_back("_rowid_", lastRead);
                return row;
            });
            return isWhole;
        } catch (const Error& error) {
            // A lock says nothing about damage; going on would pass over sound rows.
            if (error.cause == Error::Cause::Locked) {
                throw;
            }
            isWhole = false;
        }
    }
    return false;
}

// Returns the id behind which reading can go on, or nothing when no further row can be reached.
// The id is never below `after`, and a lock is thrown on.
std::optional<int> Connection::ReadableAfter(const std::string& seek, int after) {
    constexpr int None = std::numeric_limits<int>::min();
    int next = None;
    const auto canSeek = [&](std::int64_t rowId) {
        next = None;
        try {
            Read(seek, {static_cast<int>(rowId)}, [&next] { return Row{"", {{"_rowid_", next}}}; });
            return true;
        } catch (const Error& error) {
            if (error.cause == Error::Cause::Locked) {
                throw;
            }
            return false;
        }
    };
    if (canSeek(after)) {
        // The next row can be found but not read: it alone is passed over.
        return next == None ? std::nullopt : std::optional(next);
    }
    // A damaged page hides a run of row ids: leap ahead by growing steps until past it, then close in on its end.
    constexpr std::int64_t Last = std::numeric_limits<int>::max();
    // The steps are counted in 64 bits, since `after + step` may exceed an int before it is cut to
    // `Last`.
    std::int64_t hidden = after;
    std::int64_t seen = after;
    // Each step is measured from `after`. If seeking fails from 100 and works from 107 on, 101,
    // 102 and 104 fail and 108 works; halving then tries 106, which fails, and 107, which works,
    // and 107 is returned.
    for (std::int64_t step = 1; !canSeek(seen = std::min(after + step, Last)); step *= 2) {
        hidden = seen;
        if (seen == Last) {
            return std::nullopt;
        }
    }
    // Seeking fails from `hidden` and works from `seen` throughout, so the loop ends with the two
    // side by side.
    while (seen - hidden > 1) {
        const std::int64_t middle = hidden + (seen - hidden) / 2;
        (canSeek(middle) ? seen : hidden) = middle;
    }
    return static_cast<int>(seen);
}

void Connection::CheckIntegrity() {
    std::string verdict;
    // The check stops at the first problem, whose text becomes the message of the error.
    Read("PRAGMA integrity_check(1)", {}, [&verdict] { return Row{"", {{"integrity_check", verdict}}}; });
    if (verdict != "ok") {
        throw Error(Error::Cause::Content, verdict);
    }
}

void Connection::CheckWritable() {
    if (Sqlite().sqlite3_db_readonly(database.get(), "main") != 0) {
        throw Error(Error::Cause::System, "the file is write-protected");
    }
    // This takes the write lock without changing anything, so a file that cannot be written now
    // fails here and not in the middle of later work.
    Read("BEGIN IMMEDIATE", {}, nullptr);
    RollBackIfOpen();
}

// Must be called outside a transaction: a failure within one would make the `ROLLBACK` below take
// back the caller's work. `alsoWrite` has to throw an `Error` to stop the copy, as a false from
// `Execute` is not seen here.
bool Connection::CopyTo(const Path& file, const std::function<void(Connection&)>& alsoWrite) {
    // Attached without a key, the new file takes the key of this one as it was derived, and its salt.
    bool isAttached = false;
    try {
        RunOnce("ATTACH DATABASE ? AS copy", {file.string()});
        isAttached = true;
        // The lock is held until the commit, so no other connection can change the source between
        // the export and what `alsoWrite` adds.
        RunOnce("BEGIN IMMEDIATE");
        RunOnce("SELECT sqlcipher_export('copy')");
        alsoWrite(*this);
        RunOnce("COMMIT");
        RunOnce("DETACH DATABASE copy");
        return true;
    } catch (const Error& error) {
        Log::Warning("cannot copy {} to {}: {}", path.string(), file.string(), error.what());
        // The rollback comes first, since a database cannot be detached while a transaction uses
        // it.
        if (!Sqlite().sqlite3_get_autocommit(database.get())) {
            static_cast<void>(Execute("ROLLBACK"));
        }
        if (isAttached) {
            try {
                RunOnce("DETACH DATABASE copy");
            } catch (const Error& detach) {
                Log::Warning("cannot let go of the copy {}: {}", file.string(), detach.what());
            }
        }
        return false;
    }
}

// `Saves` compares the sums of these counts to tell whether anything was written since its last
// set of copies.
std::int64_t Connection::ChangeCount() const {
    return Sqlite().sqlite3_total_changes(database.get());
}

void Connection::AddMissingColumns(const Row& row) {
    struct ColumnName {
        std::string name;

        Row Columns() { return {"ColumnName", {{"name", name}}}; }
    };
    std::vector<ColumnName> present;
    Read(fmt::format("PRAGMA table_info([{}])", row.table), {},
         [&present] { return present.emplace_back().Columns(); });
    for (const Field& field : row.fields) {
        const bool isMissing = std::ranges::find(present, field.name, &ColumnName::name) == present.end();
        // No columns at all means that the table does not exist, and it is left so. Keys are
        // passed over because SQLite cannot add a primary key to an existing table.
        if (!present.empty() && field.key == Key::None && isMissing) {
            // The default gives the rows already there a zero or an empty text in the new column
            // instead of NULL.
            constexpr std::array Zeros = {"0", "0", "''"};
            RunOnce(fmt::format("ALTER TABLE [{}] ADD COLUMN {} DEFAULT {}", row.table, Definition(field),
                                Zeros.at(field.member.index())));
            Log::Info("{} is given the column {}", row.table, field.name);
        }
    }
}

void Connection::RunOnce(const std::string& sql, const std::vector<Value>& values) {
    ++queryCount;
    Statement(database.get(), sql).Run(values, nullptr);
}

void Connection::NoteFailure(const Error& error) {
    // Once set, this stays for the life of the connection, and `Saves::KeepIfDue` then makes no
    // more sets. Failures that lie in the content do not count.
    wasEverRefused = wasEverRefused || error.cause != Error::Cause::Content;
    lastFailure = error.what();
    Log::Error("cannot write {}: {}", path.string(), error.what());
}

}  // namespace VeskGame::Sql

#include "core/data/sql/Connection.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/data/sql/SqliteLibrary.h"
#include "runtime/base/Log.h"

namespace VeskGame::Sql {
namespace {

constexpr int LockWaitMilliseconds = 250;

std::string Definition(const Field& field) {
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
    database.reset(opened);
    if (code != SQLITE_OK) {
        throw LastErrorOf(opened);
    }
    Sqlite().sqlite3_busy_timeout(opened, LockWaitMilliseconds);
}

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
    if (!Execute("SAVEPOINT work")) {
        return false;
    }
    ++transactionDepth;
    const size_t earlierActions = afterCommit.size();
    bool isWanted = false;
    try {
        isWanted = work();
    } catch (const Error& error) {
        NoteFailure(error);
        isTransactionLost = true;
    } catch (...) {
        isTransactionLost = true;
        EndTransaction(false, earlierActions);
        throw;
    }
    return EndTransaction(isWanted, earlierActions);
}

bool Connection::EndTransaction(bool isWanted, size_t earlierActions) {
    const bool isKept = isWanted && Execute("RELEASE work");
    if (!isKept) {
        afterCommit.resize(earlierActions);
    }
    if (--transactionDepth > 0) {
        if (!isKept && Execute("ROLLBACK TO work")) {
            Execute("RELEASE work");
        }
        return isKept;
    }
    isTransactionLost = false;
    RollBackIfOpen();
    for (const auto& action : std::exchange(afterCommit, {})) {
        action();
    }
    return isKept;
}

void Connection::RollBackIfOpen() {
    if (!Sqlite().sqlite3_get_autocommit(database.get())) {
        Execute("ROLLBACK");
    }
}

void Connection::AfterCommit(std::function<void()> action) {
    if (transactionDepth > 0) {
        afterCommit.push_back(std::move(action));
    } else {
        action();
    }
}

void Connection::CheckIntegrity() {
    std::string verdict;
    Read("PRAGMA integrity_check(1)", {}, [&verdict] { return Row{"", {{"integrity_check", verdict}}}; });
    if (verdict != "ok") {
        throw Error(Error::Cause::Content, verdict);
    }
}

void Connection::CheckWritable() {
    if (Sqlite().sqlite3_db_readonly(database.get(), "main") != 0) {
        throw Error(Error::Cause::System, "the file is write-protected");
    }
    Read("BEGIN IMMEDIATE", {}, nullptr);
    RollBackIfOpen();
}

void Connection::NoteFailure(const Error& error) {
    wasEverRefused = wasEverRefused || error.cause != Error::Cause::Content;
    Log::Error("cannot write {}: {}", path.string(), error.what());
}

}  // namespace VeskGame::Sql

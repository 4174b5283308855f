#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/sql/Query.h"
#include "core/data/sql/Statement.h"
#include "runtime/base/Files.h"

namespace VeskGame::Sql {

enum class OpenFlags { ReadOnly = 1, ReadWrite = 2, ReadWriteCreate = 6 };

/// How a row is put into its table.
enum class Insertion {
    /// An auto-increment key is assigned by the database and written back.
    NewKey,
    /// The row's own key is written, and must be free.
    GivenKey,
    /// The row's own key is written, in place of a row that has it.
    Replace,
};

/// An open database file whose tables are read and written as records.
///
/// Opening and reading throw `Error` when they fail. A write answers whether it happened: one that fails is logged
/// and leaves the earlier rows as they were. A list is written whole or not at all.
class Connection {
public:
    Connection(const Path& path, OpenFlags flags);

    /// Gives the passphrase. The costly derivation of the key waits for the first read, which also is the first
    /// to notice a wrong one.
    void Key(std::string_view passphrase);
    /// Keys with no key, which the database refuses; the passphrase stays in force.
    void NoKey();

    template <class Record>
    Query<Record> Table() {
        return Query<Record>(*this);
    }

    /// Runs a SELECT, and maps its result columns onto the record by name.
    template <class Record>
    std::vector<Record> Select(const std::string& sql, const std::vector<Value>& values = {}) {
        std::vector<Record> records;
        Read(sql, values, [&records] { return records.emplace_back().Columns(); });
        return records;
    }

    /// Does nothing when the table is there.
    template <class Record>
    [[nodiscard]] bool CreateTable() {
        return CreateTableFor(Record().Columns());
    }

    /// An auto-increment key is assigned, and written back unless the record is const.
    template <class Record>
    [[nodiscard]] bool Insert(Record&& record) {
        std::conditional_t<std::is_const_v<std::remove_reference_t<Record>>, std::decay_t<Record>, Record&> row =
            record;
        return InsertRow(row.Columns(), Insertion::NewKey);
    }

    template <class List>
    [[nodiscard]] bool InsertAll(List&& records) {
        return WriteEach(records, [this](auto& record) { return this->Insert(record); });
    }

    template <class Record>
    [[nodiscard]] bool InsertOrReplaceAll(std::vector<Record> records) {
        return WriteEach(records, [this](Record& record) { return InsertRow(record.Columns(), Insertion::Replace); });
    }

    /// By primary key; false also when no row has that key.
    template <class Record>
    [[nodiscard]] bool Update(Record record) {
        return UpdateRow(record.Columns());
    }

    template <class Record>
    [[nodiscard]] bool UpdateAll(const std::vector<Record>& records) {
        return WriteEach(records, [this](const Record& record) { return Update(record); });
    }

    /// By primary key; false also when no row has that key.
    template <class Record>
    [[nodiscard]] bool Delete(Record record) {
        return DeleteRow(record.Columns());
    }

    template <class Record>
    [[nodiscard]] bool DeleteAll() {
        return DeleteRows(TableName<Record>());
    }

    /// Keeps all that `work` writes, or none of it, and answers which. Nothing is kept when `work` answers false or
    /// throws, or when a read or write fails inside it, whether or not `work` noticed.
    ///
    /// Transactions nest. An inner one that answers false takes back its own writes only; any other failure takes
    /// back the outermost. An `Error` is logged here; other exceptions pass on.
    [[nodiscard]] bool Transaction(const std::function<bool()>& work);
    /// A `Transaction` that any failure inside takes back alone, as long as the database still holds the transaction
    /// around it; that one then goes on. Its caller must heed the answer.
    [[nodiscard]] bool TransactionOfItsOwn(const std::function<bool()>& work);
    /// Runs the action once what has been written so far is safe: now, or after the outermost transaction. It is
    /// dropped when those writes are taken back. Announce changes through this.
    void AfterCommit(std::function<void()> action);

    /// Reads every page of the file, and throws `Error` unless all is sound.
    void CheckIntegrity();
    /// Throws `Error` when the file is write-protected, or another connection is writing to it.
    void CheckWritable();

    /// Writes the whole database to a new file at that path, as one consistent picture of it, and then `alsoWrite`,
    /// whose statements name the new file `copy`. The file is keyed as this one, with the key already derived, so
    /// that the copy costs no derivation; it opens with the same passphrase. Answers whether all of it was written;
    /// what was written of a failed copy is left to the caller. A failure here is no refused write of this database.
    [[nodiscard]] bool CopyTo(const Path& file, const std::function<void(Connection&)>& alsoWrite);
    /// Runs a statement outside the cache of prepared ones, and throws `Error` when it fails.
    void RunOnce(const std::string& sql, const std::vector<Value>& values = {});

    /// Reads the rows of a table that can still be read, in the order of their row ids, passing over the damaged
    /// parts of the file. Answers whether that was every row. Throws `Error` only when the file is locked.
    bool ReadReadable(std::string_view table, const RowSource& nextRow);

    /// The work beneath the typed operations, for callers that learn of a table only at run time.
    void Read(const std::string& sql, const std::vector<Value>& values, const RowSource& nextRow);
    [[nodiscard]] bool Execute(const std::string& sql, const std::vector<Value>& values = {});
    [[nodiscard]] bool CreateTableFor(const Row& row);
    [[nodiscard]] bool InsertRow(const Row& row, Insertion insertion);

    /// Whether a write has ever failed for want of space, permission or the lock, and so might succeed later.
    bool WasEverRefused() const { return wasEverRefused; }
    /// What the last failed write met.
    const std::string& LastFailure() const { return lastFailure; }
    /// How many statements have run on this connection.
    std::int64_t QueryCount() const { return queryCount; }
    /// How many rows this connection has changed since it opened.
    std::int64_t ChangeCount() const;
    /// Adds the columns of the record that its table lacks, as a save of an earlier version does; they then hold
    /// their type's zero. Throws `Error` when the table cannot be read or changed.
    void AddMissingColumns(const Row& row);

private:
    bool WriteEach(auto& records, auto write) {
        return Transaction([&] {
            for (auto& record : records) {
                if (!write(record)) {
                    return false;
                }
            }
            return true;
        });
    }

    bool UpdateRow(const Row& row);
    bool DeleteRow(const Row& row);
    bool DeleteRows(std::string_view table);
    bool RunTransaction(const std::function<bool()>& work, bool isOfItsOwn);
    bool EndTransaction(const std::string& savepoint, bool isWanted, size_t earlierActions, bool isOfItsOwn);
    /// The first row id after `after` from which the table can be read again, if any.
    std::optional<int> ReadableAfter(const std::string& seek, int after);
    void RollBackIfOpen();
    void NoteFailure(const Error& error);

    Path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::unordered_map<std::string, Statement> statements;
    std::int64_t queryCount = 0;
    bool wasEverRefused = false;
    std::string lastFailure;

    int transactionDepth = 0;
    /// Something failed in the running transaction. The database may have ended it on its own, so that a further
    /// write would be kept by itself; none is let through.
    bool isTransactionLost = false;
    std::vector<std::function<void()>> afterCommit;
};

/// Lets the answer of a write go unheeded where its loss costs the player nothing that they were shown or paid for:
/// a count, a flag or a cache, or a step that is tried again later. The failure is logged all the same, and the
/// notice at rest tells the player that something was not saved.
inline void MayGoUnwritten(bool isWritten) {
    static_cast<void>(isWritten);
}

}  // namespace VeskGame::Sql

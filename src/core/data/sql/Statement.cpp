/*
 * Runs prepared SQL and turns SQLite's failures into `Error`. A statement is prepared once and can
 * run repeatedly: a run binds its values, steps through the rows, and copies each row into the
 * record that `nextRow` supplies, matching columns to fields by name.
 */
#include "core/data/sql/Statement.h"

#include "core/data/sql/SqliteLibrary.h"

namespace VeskGame::Sql {
namespace {

Error::Cause CauseOf(int code) {
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Error::Cause::Locked;
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        // Also the answer to a write into a file that was moved or removed, with its folder or alone, while it was
        // open.
        case SQLITE_READONLY:
            return Error::Cause::System;
        default:
            // Codes not listed above, a plain SQL error among them, end up here.
            return Error::Cause::Content;
    }
}

}  // namespace

// Must follow the failing call directly, because a later call on the same connection can overwrite
// its code and message.
Error LastErrorOf(sqlite3* database) {
    const SqliteLibrary& sqlite = Sqlite();
    return {CauseOf(sqlite.sqlite3_errcode(database)), sqlite.sqlite3_errmsg(database)};
}

Statement::Statement(sqlite3* database, const std::string& sql)
    : database(database), handle(nullptr, Sqlite().sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    if (Sqlite().sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        throw LastErrorOf(database);
    }
    handle.reset(prepared);
}

void Statement::Run(const std::vector<Value>& values, const RowSource& nextRow) {
    const SqliteLibrary& sqlite = Sqlite();
    // Resets the statement on every way out, also when a step or `nextRow` throws, so that it can
    // be bound again and keeps no read open. Bindings survive a reset, so `values` has to fill
    // every placeholder, or an earlier run's value stays in force.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(handle.get(), sqlite.sqlite3_reset);
    int place = 0;
    for (const Value& value : values) {
        // SQLite counts placeholders from 1, hence the increment before use.
        Bind(++place, value);
    }
    for (int code = sqlite.sqlite3_step(handle.get()); code != SQLITE_DONE; code = sqlite.sqlite3_step(handle.get())) {
        if (code != SQLITE_ROW) {
            throw LastErrorOf(database);
        }
        if (nextRow) {
            ReadInto(nextRow());
        }
    }
}

void Statement::Bind(int place, const Value& value) {
    const SqliteLibrary& sqlite = Sqlite();
    int code = SQLITE_OK;
    if (const auto* number = std::get_if<int>(&value)) {
        code = sqlite.sqlite3_bind_int(handle.get(), place, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        code = sqlite.sqlite3_bind_double(handle.get(), place, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long
        // `value` lives.
        code =
            sqlite.sqlite3_bind_text(handle.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (code != SQLITE_OK) {
        throw LastErrorOf(database);
    }
}

void Statement::ReadInto(const Row& row) const {
    const SqliteLibrary& sqlite = Sqlite();
    const size_t count = sqlite.sqlite3_column_count(handle.get());
    for (size_t index = 0; index < count; ++index) {
        const int column = static_cast<int>(index);
        const std::string_view name = sqlite.sqlite3_column_name(handle.get(), column);
        // The field at the same index is tried first, and the search by name runs only when the
        // orders differ: with fields A, B and columns B, A, both are searched for. A column that
        // no field names is passed over.
        const bool isInPlace = index < row.fields.size() && row.fields[index].name == name;
        const Field* field = isInPlace ? &row.fields[index] : row.Find(name);
        if (field) {
            Read(column, *field);
        }
    }
}

void Statement::Read(int column, const Field& field) const {
    const SqliteLibrary& sqlite = Sqlite();
    // Asked before the value is fetched, since a fetch that converts the value leaves its type
    // undefined.
    const bool isNull = sqlite.sqlite3_column_type(handle.get(), column) == SQLITE_NULL;
    if (auto* const* number = std::get_if<int*>(&field.member)) {
        const auto stored = isNull ? std::nullopt : std::optional(sqlite.sqlite3_column_int64(handle.get(), column));
        **number = field.Bounded(stored);
    } else if (isNull) {
        // Keeps the record's default.
    } else if (auto* const* real = std::get_if<float*>(&field.member)) {
        **real = static_cast<float>(sqlite.sqlite3_column_double(handle.get(), column));
    } else {
        // The text is fetched before its length: the fetch may convert the value to UTF-8, and the
        // byte count then is that of the converted text.
        const unsigned char* text = sqlite.sqlite3_column_text(handle.get(), column);
        std::get<std::string*>(field.member)->assign(text, text + sqlite.sqlite3_column_bytes(handle.get(), column));
    }
}

}  // namespace VeskGame::Sql

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/sql/Error.h"
#include "core/data/sql/Row.h"

struct sqlite3;
struct sqlite3_stmt;

namespace VeskGame::Sql {

/// Makes a new record for the next row of a result.
using RowSource = std::function<Row()>;

/// A prepared statement, which can be run again and again. Every failure throws `Error`.
class Statement {
public:
    Statement(sqlite3* database, const std::string& sql);

    /// Runs to the end, and holds no lock afterwards. Result columns are matched to fields by name; a field without
    /// a column keeps its default, and so does one whose column is NULL, unless it holds whole numbers.
    void Run(const std::vector<Value>& values, const RowSource& nextRow);

private:
    void Bind(int place, const Value& value);
    void ReadInto(const Row& row) const;
    void Read(int column, const Field& field) const;

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

/// The failure of the last call on that database.
Error LastErrorOf(sqlite3* database);

}  // namespace VeskGame::Sql

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sql/Condition.h"
#include "core/data/sql/Statement.h"

namespace VeskGame::Sql {

class Connection;

/// The part of a `Query` that does not depend on the record's type.
class Selection {
public:
    Selection(Connection& connection, std::string_view table) : connection(&connection), table(table) {}

    void Narrow(const Clause& condition);
    /// Columns are given as expressions of SQL, which read them within their bounds.
    void Order(std::string_view column, std::string_view direction);

    /// A negative `limit` is no limit.
    void Read(int offset, int limit, const RowSource& nextRow) const;
    int Count() const;
    int Total(std::string_view column) const;

private:
    std::string Select(std::string_view what) const;
    int Aggregate(std::string_view expression) const;

    Connection* connection;
    std::string_view table;
    Clause filter;
    std::string order;
};

/// Some rows of one table, in table order unless ordered otherwise. Nothing is read until rows or a number are asked
/// for. A read that fails throws `Error`, so that it is never mistaken for an empty table.
template <class Record>
class Query {
public:
    explicit Query(Connection& connection) : selection(connection, TableName<Record>()) {}

    /// Keeps the rows whose column equals the value. Several conditions must all hold.
    template <class Type>
    Query Where(Type Record::*member, const auto& value) const {
        return Where(Column(member) == value);
    }

    Query Where(const Condition<Record>& condition) const {
        Query narrowed = *this;
        narrowed.selection.Narrow(condition.clause);
        return narrowed;
    }

    /// A later order settles the ties of an earlier one.
    template <class Type>
    Query OrderBy(Type Record::*member) const {
        return Ordered(ColumnExpression(member), "ASC");
    }

    template <class Type>
    Query OrderByDescending(Type Record::*member) const {
        return Ordered(ColumnExpression(member), "DESC");
    }

    std::vector<Record> All() const {
        std::vector<Record> records;
        selection.Read(0, -1, [&records] { return records.emplace_back().Columns(); });
        return records;
    }

    std::optional<Record> At(int index) const {
        std::optional<Record> record;
        if (index >= 0) {
            selection.Read(index, 1, [&record] { return record.emplace().Columns(); });
        }
        return record;
    }

    std::optional<Record> First() const { return At(0); }
    int Count() const { return selection.Count(); }
    /// The sum of a column as its records read it; 0 for no rows. A sum beyond the range of an int reads as its end.
    int Total(int Record::*member) const { return selection.Total(ColumnReading(member)); }

private:
    Query Ordered(std::string_view column, std::string_view direction) const {
        Query ordered = *this;
        ordered.selection.Order(column, direction);
        return ordered;
    }

    Selection selection;
};

}  // namespace VeskGame::Sql

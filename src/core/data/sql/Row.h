#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The record mapping. A record is a plain struct with a method `Sql::Row Columns()` that names its table and its
/// columns; that one list serves creating the table, reading, writing and queries.
namespace VeskGame::Sql {

/// A value bound to a statement.
using Value = std::variant<int, float, std::string>;

enum class Key { None, Primary, AutoIncrement };

/// The values within which a column of numbers is read. The save can be edited from outside, so a stored value
/// beyond them is read as the bound that it passes, in records, conditions, orders and totals alike.
struct Bounds {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

/// A balance or a count, which is never below 0.
inline constexpr Bounds NotNegative{.lowest = 0};

/// One column of a table, tied to the member that holds it in one record.
struct Field {
    template <class Type>
    Field(std::string_view name, Type& member, Key key = Key::None) : name(name), member(&member), key(key) {}
    Field(std::string_view name, int& member, Bounds bounds) : name(name), member(&member), bounds(bounds) {}

    Value Get() const;
    /// The column as SQL reads it: within its bounds, if it has any.
    std::string Expression() const;
    /// A stored number as the record reads it.
    int Bounded(std::int64_t stored) const;

    std::string_view name;
    std::variant<int*, float*, std::string*> member;
    Key key = Key::None;
    std::optional<Bounds> bounds;
};

/// A record seen without its type. It points into the record, and must not outlive it.
struct Row {
    /// Null when the table has no such column.
    const Field* Find(std::string_view name) const;
    /// These two throw `std::logic_error` when there is no such field.
    const Field& FieldAt(const void* member) const;
    const Field& PrimaryKey() const;

    std::string_view table;
    std::vector<Field> fields;
};

template <class Record>
std::string_view TableName() {
    return Record().Columns().table;
}

template <class Record, class Type>
std::string_view ColumnName(Type Record::*member) {
    Record sample;
    return sample.Columns().FieldAt(&(sample.*member)).name;
}

template <class Record, class Type>
std::string ColumnExpression(Type Record::*member) {
    Record sample;
    return sample.Columns().FieldAt(&(sample.*member)).Expression();
}

/// A list of record types.
template <class... Record>
struct Records {
    /// Calls `visit` with a new record of each type, in order.
    template <class Visitor>
    static void ForEach(Visitor visit) {
        (visit(Record()), ...);
    }

    static std::vector<std::string_view> TableNames() { return {TableName<Record>()...}; }
};

}  // namespace VeskGame::Sql

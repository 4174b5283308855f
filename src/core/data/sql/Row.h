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
///
/// A column of whole numbers is read one way wherever it is read: as an integer, NULL as 0, within its bounds (the
/// range of an int unless it names narrower ones). The record reads it through `Bounded`, and SQL through `Reading`,
/// which says the same in SQL's words, whatever the file holds: text, a real, a blob or a number beyond 64 bits.
struct Field {
    template <class Type>
    Field(std::string_view name, Type& member, Key key = Key::None) : name(name), member(&member), key(key) {}
    Field(std::string_view name, int& member, Bounds bounds) : name(name), member(&member), bounds(bounds) {}

    Value Get() const;
    /// The column as conditions and orders read it: a number through `Reading`, except a key, which the database
    /// keeps as an integer of its own accord and which is compared as it is stored, so that lookups use its index.
    std::string Expression() const;
    /// The column of whole numbers as SQL reads it. Ready to be added up: no sum of fewer than 2^32 of them leaves
    /// 64 bits.
    std::string Reading() const;
    /// A stored whole number as the record reads it; none stands for NULL.
    int Bounded(std::optional<std::int64_t> stored) const;

    std::string_view name;
    std::variant<int*, float*, std::string*> member;
    Key key = Key::None;
    Bounds bounds;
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

template <class Record>
std::string ColumnReading(int Record::*member) {
    Record sample;
    return sample.Columns().FieldAt(&(sample.*member)).Reading();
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

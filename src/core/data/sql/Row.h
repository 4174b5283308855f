#pragma once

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

/// One column of a table, tied to the member that holds it in one record.
struct Field {
    template <class Type>
    Field(std::string_view name, Type& member, Key key = Key::None) : name(name), member(&member), key(key) {}

    Value Get() const;

    std::string_view name;
    std::variant<int*, float*, std::string*> member;
    Key key;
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

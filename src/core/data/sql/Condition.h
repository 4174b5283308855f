#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/sql/Row.h"

namespace VeskGame::Sql {

/// A piece of SQL with the values for its question marks.
struct Clause {
    static Clause Compare(std::string_view column, std::string_view comparison, Value value);
    /// An empty clause leaves the other as it is.
    Clause Joined(std::string_view conjunction, const Clause& other) const;

    std::string sql;
    std::vector<Value> values;
};

/// A test of the rows of one table.
template <class Record>
struct Condition {
    Condition operator&&(const Condition& other) const { return {clause.Joined("AND", other.clause)}; }
    Condition operator||(const Condition& other) const { return {clause.Joined("OR", other.clause)}; }

    Clause clause;
};

/// Makes conditions: `Sql::Column(&Gate::Num) >= first && Sql::Column(&Gate::Star) != 0`. An enumerator counts as
/// its number.
template <class Record, class Type>
class Column {
public:
    explicit Column(Type Record::*member) : name(ColumnName(member)) {}

    Condition<Record> operator==(const auto& value) const { return Compare("=", value); }
    Condition<Record> operator!=(const auto& value) const { return Compare("<>", value); }
    Condition<Record> operator<(const auto& value) const { return Compare("<", value); }
    Condition<Record> operator<=(const auto& value) const { return Compare("<=", value); }
    Condition<Record> operator>(const auto& value) const { return Compare(">", value); }
    Condition<Record> operator>=(const auto& value) const { return Compare(">=", value); }

private:
    Condition<Record> Compare(std::string_view comparison, const auto& value) const {
        return {Clause::Compare(name, comparison, static_cast<Type>(value))};
    }

    std::string_view name;
};

}  // namespace VeskGame::Sql

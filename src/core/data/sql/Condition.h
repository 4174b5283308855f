#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/sql/Row.h"

namespace VeskGame::Sql {

/// A piece of SQL with the values for its question marks.
struct Clause {
    /// The column is given as an expression of SQL, which reads it within its bounds.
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
    explicit Column(Type Record::*member) : expression(ColumnExpression(member)) {}

    Condition<Record> operator==(const auto& value) const { return Compare("=", value); }
    Condition<Record> operator!=(const auto& value) const { return Compare("<>", value); }
    Condition<Record> operator<(const auto& value) const { return Compare("<", value); }
    Condition<Record> operator<=(const auto& value) const { return Compare("<=", value); }
    Condition<Record> operator>(const auto& value) const { return Compare(">", value); }
    Condition<Record> operator>=(const auto& value) const { return Compare(">=", value); }

private:
    Condition<Record> Compare(std::string_view comparison, const auto& value) const {
        return {Clause::Compare(expression, comparison, static_cast<Type>(value))};
    }

    std::string expression;
};

}  // namespace VeskGame::Sql

/*
 * Builds the text of SQL tests together with the values for their question marks, and joins them
 * so that both keep the same order.
 */
#include "core/data/sql/Condition.h"

#include <fmt/format.h>

namespace VeskGame::Sql {

Clause Clause::Compare(std::string_view column, std::string_view comparison, Value value) {
    return {fmt::format("{} {} ?", column, comparison), {std::move(value)}};
}

Clause Clause::Joined(std::string_view conjunction, const Clause& other) const {
    if (sql.empty() || other.sql.empty()) {
        return sql.empty() ? other : *this;
    }
    // The brackets keep a joined test as one unit: `(a = ? OR b = ?)` joined by AND is not torn
    // apart.
    Clause joined{fmt::format("({} {} {})", sql, conjunction, other.sql), values};
    joined.values.insert(joined.values.end(), other.values.begin(), other.values.end());
    return joined;
}

}  // namespace VeskGame::Sql

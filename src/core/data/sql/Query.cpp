/*
 * Gathers conditions and orders as SQL text with values to bind, and goes to `Connection` only
 * when rows or a number are asked for.
 */
#include "core/data/sql/Query.h"

#include <fmt/format.h>

#include "core/data/sql/Connection.h"

namespace VeskGame::Sql {

void Selection::Narrow(const Clause& condition) {
    filter = filter.Joined("AND", condition);
}

void Selection::Order(std::string_view column, std::string_view direction) {
    // The trailing comma is needed, since `Read` puts `rowid` after the last term.
    order += fmt::format("{} {}, ", column, direction);
}

void Selection::Read(int offset, int limit, const RowSource& nextRow) const {
    // Values bind by position: the filter's placeholders come first in the text, then LIMIT, then
    // OFFSET.
    std::vector<Value> values = filter.values;
    values.emplace_back(limit);
    values.emplace_back(offset);
    connection->Read(fmt::format("{} ORDER BY {}rowid LIMIT ? OFFSET ?", Select("*"), order), values, nextRow);
}

int Selection::Count() const {
    return Aggregate("COUNT(*)");
}

int Selection::Total(std::string_view column) const {
    return Aggregate(fmt::format("SUM({})", column));
}

std::string Selection::Select(std::string_view what) const {
    return fmt::format("SELECT {} FROM [{}]{}{}", what, table, filter.sql.empty() ? "" : " WHERE ", filter.sql);
}

int Selection::Aggregate(std::string_view expression) const {
    // Read as any number of a record is, and so kept within the range of an int.
    int result = 0;
    // The alias must equal the field's name to be found. SUM over no rows gives NULL, which reads
    // as 0.
    connection->Read(Select(fmt::format("{} AS Result", expression)), filter.values, [&] {
        return Row{table, {{"Result", result}}};
    });
    return result;
}

}  // namespace VeskGame::Sql

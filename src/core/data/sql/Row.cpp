#include "core/data/sql/Row.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace VeskGame::Sql {

Value Field::Get() const {
    return std::visit([](const auto* value) { return Value(*value); }, member);
}

std::string Field::Expression() const {
    std::string expression = fmt::format("[{}]", name);
    if (bounds && bounds->lowest != std::numeric_limits<int>::min()) {
        expression = fmt::format("MAX({}, {})", expression, bounds->lowest);
    }
    if (bounds && bounds->highest != std::numeric_limits<int>::max()) {
        expression = fmt::format("MIN({}, {})", expression, bounds->highest);
    }
    return expression;
}

int Field::Bounded(std::int64_t stored) const {
    const Bounds within = bounds.value_or(Bounds{});
    return static_cast<int>(std::clamp<std::int64_t>(stored, within.lowest, within.highest));
}

const Field* Row::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Field& Row::FieldAt(const void* member) const {
    for (const Field& field : fields) {
        if (std::visit([member](const void* address) { return address == member; }, field.member)) {
            return field;
        }
    }
    throw std::logic_error(fmt::format("the member is no column of {}", table));
}

const Field& Row::PrimaryKey() const {
    for (const Field& field : fields) {
        if (field.key != Key::None) {
            return field;
        }
    }
    throw std::logic_error(fmt::format("{} has no primary key", table));
}

}  // namespace VeskGame::Sql

#include "core/data/sql/Row.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace VeskGame::Sql {

Value Field::Get() const {
    return std::visit([](const auto* value) { return Value(*value); }, member);
}

std::string Field::Expression() const {
    const bool isNumber = std::holds_alternative<int*>(member) && key == Key::None;
    return isNumber ? Reading() : fmt::format("[{}]", name);
}

// SQL's CAST to an integer reads text, reals and blobs as the database's own integer reading does, which is what
// `Bounded` is handed; only NULL is left to this side.
std::string Field::Reading() const {
    return fmt::format("MIN(MAX(IFNULL(CAST([{}] AS INTEGER), 0), {}), {})", name, bounds.lowest, bounds.highest);
}

int Field::Bounded(std::optional<std::int64_t> stored) const {
    return static_cast<int>(std::clamp<std::int64_t>(stored.value_or(0), bounds.lowest, bounds.highest));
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

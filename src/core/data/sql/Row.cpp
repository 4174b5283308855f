#include "core/data/sql/Row.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace VeskGame::Sql {

Value Field::Get() const {
    return std::visit([](const auto* value) { return Value(*value); }, member);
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

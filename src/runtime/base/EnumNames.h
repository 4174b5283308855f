#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/base/Strings.h"

namespace VeskGame {
namespace Detail {

/// The compiler spells the enumerator in this function's signature, and spells a value without a name as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto enumeratorNames = EnumeratorNames<Enum>(std::make_index_sequence<48>());

}  // namespace Detail

/// The name of a value of an `enum class` whose values lie from 0 to 47; the number of one that has no name.
template <class Enum>
std::string NameOf(Enum value) {
    const auto& names = Detail::enumeratorNames<Enum>;
    const auto index = static_cast<size_t>(value);
    return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                         : std::to_string(static_cast<int>(value));
}

/// The value of that name, in any case of letters.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = Detail::enumeratorNames<Enum>;
    for (size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (EqualsIgnoringCase(names[index], name)) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

}  // namespace VeskGame

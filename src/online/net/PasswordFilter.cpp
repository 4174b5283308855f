#include "online/net/PasswordFilter.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Strings.h"

namespace VeskGame::PasswordFilter {
namespace {

constexpr size_t LoggedBytes = 4096;

struct Remembered {
    std::string password;
};

/// What follows the member's value. Only a text has an end that can be trusted; any other value takes all the rest.
std::string_view AfterValue(std::string_view member) {
    size_t index = member.find_first_not_of(" \t\r\n:");
    if (index == std::string_view::npos || member[index] != '"') {
        return {};
    }
    for (++index; index < member.size() && member[index] != '"'; ++index) {
        index += member[index] == '\\' ? 1 : 0;
    }
    return member.substr(std::min(index + 1, member.size()));
}

/// A control character of the text as "\x1b", so that a line of the log stays one line, whole, and tells the terminal
/// nothing.
std::string WithControlsEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < ' ' || byte == 0x7f) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

}  // namespace

void Remember(const std::string& password) {
    AppLocal<Remembered>().password = password;
}

std::string Apply(const std::string& text) {
    constexpr std::string_view Key = "\"password\"";
    std::string filtered;
    std::string_view rest = text;
    for (size_t found = 0; (found = rest.find(Key)) != std::string_view::npos;) {
        filtered.append(rest.substr(0, found + Key.size())).append(":");
        rest = AfterValue(rest.substr(found + Key.size()));
    }
    filtered += rest;
    const std::string& password = AppLocal<Remembered>().password;
    return password.empty() ? filtered : ReplaceAll(filtered, password, "");
}

std::string ForLog(const std::string& text) {
    // Cut after the filter, so that no cut can leave part of a password that the filter would no longer know.
    return WithControlsEscaped(Abridge(Apply(text), LoggedBytes));
}

}  // namespace VeskGame::PasswordFilter

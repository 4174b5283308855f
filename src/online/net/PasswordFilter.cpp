#include "online/net/PasswordFilter.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/LogEscapes.h"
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
    // Cut after the filter, so that no cut can leave part of a password that the filter would no longer know, and by
    // the length that the log's escapes give it, so that the line that the log keeps is within its length.
    const std::string filtered = Apply(text);
    const std::string_view kept = StartThatLogsWithin(filtered, LoggedBytes);
    if (kept.size() == filtered.size()) {
        return filtered;
    }
    return fmt::format("{}... ({} bytes in all)", kept, WithThousands(static_cast<int64_t>(filtered.size())));
}

}  // namespace VeskGame::PasswordFilter

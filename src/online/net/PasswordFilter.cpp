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

/// The length of the character of UTF-8 that begins the text; 0 when no well-formed one does.
size_t CharacterAt(std::string_view text) {
    const auto byte = [&text](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    const size_t length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, the halves of UTF-16 pairs, and numbers past the last character.
    const unsigned char second = length > 1 ? byte(1) : 0;
    const bool isOutOfRange = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
                              (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90);
    return isOutOfRange ? 0 : length;
}

/// The number of a well-formed character of UTF-8, given its bytes.
char32_t CodePoint(std::string_view character) {
    constexpr unsigned char LeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = static_cast<unsigned char>(character[0]) & LeadBits[character.size()];
    for (const char byte : character.substr(1)) {
        point = point << 6 | (static_cast<unsigned char>(byte) & 0x3f);
    }
    return point;
}

/// Whether a terminal, or a reader of the log, would take the character as an order rather than as text: the controls
/// of both ranges, the line and paragraph separators, which some readers break a line at, and the controls of
/// direction, which turn round what follows them on the line.
bool IsOrder(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x61c || point == 0x200e || point == 0x200f ||
           (point >= 0x2028 && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

/// The first character of the text as the log writes it, and how many bytes of the text that takes.
struct Logged {
    std::string text;
    size_t used = 1;
};

/// A character as it is; a byte that is no text as "\xff", and a character that gives an order as "\x1b" or
/// "\u2028", so that a line of the log stays one line of text, whole, in its order, and tells the terminal nothing.
Logged NextForLog(std::string_view text) {
    const size_t length = CharacterAt(text);
    if (length == 0) {
        return {fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]))};
    }
    const std::string_view character = text.substr(0, length);
    if (const char32_t point = CodePoint(character); IsOrder(point)) {
        return {point < 0x80 ? fmt::format("\\x{:02x}", static_cast<unsigned>(point))
                             : fmt::format("\\u{:04x}", static_cast<unsigned>(point)),
                length};
    }
    return {std::string(character), length};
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
    // Cut after the filter, so that no cut can leave part of a password that the filter would no longer know, and
    // after the escapes, so that the line that the log keeps is within its length.
    const std::string filtered = Apply(text);
    std::string logged;
    for (std::string_view rest = filtered; !rest.empty();) {
        const Logged next = NextForLog(rest);
        if (logged.size() + next.text.size() > LoggedBytes) {
            return fmt::format("{}... ({} bytes in all)", logged, WithThousands(static_cast<int64_t>(filtered.size())));
        }
        logged += next.text;
        rest.remove_prefix(next.used);
    }
    return logged;
}

}  // namespace VeskGame::PasswordFilter

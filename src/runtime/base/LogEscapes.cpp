#include "runtime/base/LogEscapes.h"

#include <algorithm>

#include <fmt/format.h>

namespace VeskGame {
namespace {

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

bool IsOrder(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x61c || point == 0x200e || point == 0x200f ||
           (point >= 0x2028 && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

/// The first character of the text as the log writes it, and how many bytes of the text that takes.
struct Escaped {
    std::string text;
    size_t used = 1;
};

Escaped NextEscaped(std::string_view text) {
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

bool IsPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter >= 0x20 && letter < 0x7f; });
}

}  // namespace

std::string EscapeForLog(std::string_view text) {
    // Most lines are plain, and the log takes every one.
    if (IsPlainAscii(text)) {
        return std::string(text);
    }
    std::string escaped;
    for (std::string_view rest = text; !rest.empty();) {
        const Escaped next = NextEscaped(rest);
        escaped += next.text;
        rest.remove_prefix(next.used);
    }
    return escaped;
}

std::string_view StartThatLogsWithin(std::string_view text, size_t bytes) {
    size_t used = 0;
    for (size_t escapedSize = 0; used < text.size();) {
        const Escaped next = NextEscaped(text.substr(used));
        if (escapedSize + next.text.size() > bytes) {
            break;
        }
        escapedSize += next.text.size();
        used += next.used;
    }
    return text.substr(0, used);
}

}  // namespace VeskGame

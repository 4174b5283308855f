/*
 * Splits, trims, wraps, compares, parses and formats text. `Wrap` measures lines in UTF-8
 * characters through the helpers at the top, which count the bytes that begin a character, so its
 * cuts do not fall inside one. The three parsers share `ParseNumber`, which reports failure as an
 * empty optional.
 */
#include "runtime/base/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace VeskGame {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t Characters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

/// The bytes of the first that many characters.
size_t BytesOf(std::string_view text, size_t characters) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        // Stops at the byte that begins the next character: two characters of "aéb" take 3 bytes.
        // A shorter text gives its whole size.
        if (!IsContinuation(text[at]) && seen++ == characters) {
            break;
        }
    }
    return at;
}

/// The bytes of the first line of a word longer than a line: up to the last separator of folders in the line, so that
/// a path breaks between the names of its folders, or the whole line where it has none.
size_t FirstLineOf(std::string_view word, size_t columns) {
    const size_t bytes = BytesOf(word, columns);
    const size_t separator = word.substr(0, bytes).find_last_of("/\\");
    // A separator at the very start does not count, as it would leave a line of its own. With 6
    // columns, "/usr/share" breaks after "/usr/".
    return separator == std::string_view::npos || separator == 0 ? bytes : separator + 1;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, number);
    // Refuses numbers out of range, leftovers as in "12px", and the "inf" and "nan" that
    // `std::from_chars` reads for reals.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(static_cast<double>(number))) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // Running up to and including the size yields the empty piece after a final separator: with
    // `Keep`, "a," gives "a" and "". An empty text gives one empty piece, or none with `Skip`.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    // When nothing but spaces was there, the search gives `npos`, and adding 1 wraps it to 0, an
    // empty text.
    return text.substr(0, text.find_last_not_of(spaces) + 1);
}

std::string Wrap(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    bool isFirstParagraph = true;
    for (const std::string& paragraph : Split(text, '\n', EmptyPieces::Keep)) {
        if (!std::exchange(isFirstParagraph, false)) {
            breakLine();
        }
        for (const std::string& whole : Split(paragraph, ' ')) {
            std::string_view word = whole;
            if (lineLength > 0 && lineLength + 1 + Characters(word) > columns) {
                breakLine();
            } else if (lineLength > 0) {
                wrapped += ' ';
                ++lineLength;
            }
            // A word longer than a line starts on a fresh one and is cut until the rest fits: "ab
            // cdefgh" at 4 columns gives "ab", "cdef" and "gh". `columns` must be at least 1, or
            // the word would not get shorter.
            while (Characters(word) > columns) {
                const size_t bytes = FirstLineOf(word, columns);
                wrapped += word.substr(0, bytes);
                breakLine();
                word.remove_prefix(bytes);
            }
            wrapped += word;
            lineLength += Characters(word);
        }
    }
    return wrapped;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on after the inserted text, so `to` may contain `from` without an endless loop. An
    // empty `from` changes nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithoutBlanks(std::string text) {
    // Each in UTF-8, whose sequences never start inside another character.
    constexpr std::array<std::string_view, 25> blanks{
        "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
        "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    for (const std::string_view blank : blanks) {
        text = ReplaceAll(std::move(text), blank, "");
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // `std::tolower` is undefined for negative values other than `EOF`, hence the unsigned bytes.
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string WithThousands(std::int64_t number, std::string_view separator) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so insertions do not shift the places still to come. The bound keeps a
    // separator from following the minus sign: -123456 becomes "-123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, separator);
    }
    return text;
}

std::string RealText(float number) {
    // Large numbers switch to an exponent: 12345678 gives "1.234568E+07".
    return fmt::format("{:.7G}", number);
}

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace VeskGame

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskGame {

enum class EmptyPieces { Keep, Skip };

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Skip);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// The UTF-8 text without any of the characters that Unicode counts as white space.
std::string WithoutBlanks(std::string text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
/// The text with a line break wherever a line would pass that many characters: between words where it can, within a
/// word that is longer than a line, after a separator of folders where the line holds one. Its own line breaks stay;
/// a run of spaces becomes one.
std::string Wrap(std::string_view text, size_t columns);

/// The number that the whole text spells, surrounding spaces aside. Infinities and NaN are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// 1234567 as "1,234,567", or with another separator. A text for the screen takes the language's own: see
/// `Localization::Number`.
std::string WithThousands(std::int64_t number, std::string_view separator = ",");
/// At most seven significant digits and no trailing zeros: 12, 0.5.
std::string RealText(float number);
/// "True" or "False", as the log writes a flag.
std::string_view FlagText(bool flag);

}  // namespace VeskGame

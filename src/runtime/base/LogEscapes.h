#pragma once

#include <string>
#include <string_view>

namespace VeskGame {

/// The text as a line of the log holds it: a byte that is no UTF-8 as "\xff", and a character that a terminal or a
/// reader would obey rather than show as "\x1b" or "\u202e": the controls of both ranges, the line and paragraph
/// separators, which some readers break a line at, and the controls of direction, which turn round what follows them.
/// So a line stays one line of text, whole and in its order, and tells the terminal nothing. The escapes are plain
/// text, which a second pass leaves as it is.
std::string EscapeForLog(std::string_view text);
/// The longest start of the text, cut between characters, whose escaped form takes at most that many bytes.
std::string_view StartThatLogsWithin(std::string_view text, size_t bytes);

}  // namespace VeskGame

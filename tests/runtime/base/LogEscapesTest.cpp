/*
 * Text bound for the log is checked for escapes that keep a terminal from obeying it, first on the
 * function itself, then on cutting by escaped length, and last through the log, where both message
 * and trace must come out escaped.
 */
#include <gmock/gmock.h>

#include "runtime/base/LogEscapes.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using namespace std::string_literals;

TEST(LogEscapes, WriteWhatATerminalWouldObeyAsPlainText) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:/Spiele/Tovalin (2)", "C:/Spiele/Tovalin (2)"},
        {"a\0b\tc\nd"s, R"(a\x00b\x09c\x0ad)"},
        {"\x1b[2J\x7f", R"(\x1b[2J\x7f)"},
        // C1 as characters; beside them, a no-break space is text.
        {"\xc2\x85\xc2\x9b\xc2\xa0", "\\u0085\\u009b\xc2\xa0"},
        {"\xd8\x9c|\xe2\x80\x8e|\xe2\x80\x8f|\xe2\x80\xa8|\xe2\x80\xa9|\xe2\x80\xaa|\xe2\x80\xae|\xe2\x80\xaf",
         "\\u061c|\\u200e|\\u200f|\\u2028|\\u2029|\\u202a|\\u202e|\xe2\x80\xaf"},
        {"\xe2\x81\xa6|\xe2\x81\xa9|\xe2\x81\xaa", "\\u2066|\\u2069|\xe2\x81\xaa"},
        // A stray continuation, a lead byte without its continuation, half of a UTF-16 pair, an overlong form.
        {"café \x80 \xc3( \xed\xa0\x80 \xc0\xaf", R"(café \x80 \xc3( \xed\xa0\x80 \xc0\xaf)"},
        {"存档 \xe2\x80\xae", "存档 \\u202e"},
    };
    for (const auto& [text, logged] : cases) {
        EXPECT_EQ(EscapeForLog(text), logged);
        // Backslashes are left as they are, so text that is already escaped passes through
        // unchanged.
        EXPECT_EQ(EscapeForLog(logged), logged) << "a second pass changes nothing";
    }
}

TEST(LogEscapes, AStartIsCutBetweenCharactersByItsEscapedLength) {
    // The escape character takes four places as \x1b, so "ab" and it need 6; with 5 it is dropped
    // whole.
    EXPECT_EQ(StartThatLogsWithin("ab\x1b", 5), "ab");
    EXPECT_EQ(StartThatLogsWithin("ab\x1b", 6), "ab\x1b");
    // The accented letter takes two bytes, so a limit of 1 leaves nothing rather than half of it.
    EXPECT_EQ(StartThatLogsWithin("éa", 1), "");
    EXPECT_EQ(StartThatLogsWithin("éa", 2), "é");
    EXPECT_EQ(StartThatLogsWithin("", 0), "");
}

TEST_F(EmptyScene, EveryLineOfTheLogHoldsAPathWithItsControlsEscaped) {
    // U+202E turns the reading direction, so the name after it would appear on screen as
    // "exe.png".
    const std::string path = "/home/ana/\x1b[8mhidden\x1b[0m/\xe2\x80\xaegnp.exe/save.db";
    const std::string logged = R"(/home/ana/\x1b[8mhidden\x1b[0m/\u202egnp.exe/save.db)";
    Log::Warning("cannot read {}", path);
    Log::Exception(std::runtime_error("no room for " + path), "in the copy of " + path);
    ExpectError("no room for");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, "cannot read " + logged);
    EXPECT_EQ(log[1].message, "no room for " + logged);
    EXPECT_EQ(log[1].trace, "in the copy of " + logged);
}

}  // namespace
}  // namespace VeskGame

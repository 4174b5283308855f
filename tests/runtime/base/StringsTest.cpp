/*
 * Parsing, formatting, splitting, wrapping and the names of enumerators are checked by pairs of
 * input and exact result. The cases gather at the edges: empty text, numbers out of range,
 * characters of several bytes, and words longer than a line.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "runtime/base/EnumNames.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

// The gap at 1 gives NameOf a value without a name, which it must write as a number.
enum class Fruit { Apple, SweetPear = 2 };

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // The last text is a whole number but too large for 32 bits; 1e99 below is likewise beyond the
    // range of a float.
    for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    for (const char* text : {"", "nan", "inf", "1e99", "1,5"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
}

TEST(Strings, FormatsAndSplits) {
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(WithThousands(1000000), "1,000,000");
    EXPECT_EQ(RealText(1.2f * 10), "12");
    // Empty pieces are dropped unless Keep is given, including the one after a separator at the
    // end.
    EXPECT_THAT(Split("a||b|", '|'), ElementsAre("a", "b"));
    EXPECT_THAT(Split("a--b", '-', EmptyPieces::Keep), ElementsAre("a", "", "b"));
}

TEST(Strings, EveryUnicodeBlankIsRemovedAndNothingElse) {
    for (const char* blank : {" ", "\t", "\n", "\r", "\v", "\f", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2005",
                              "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"}) {
        EXPECT_EQ(WithoutBlanks(fmt::format("{0}名{0}{0}é{0}", blank)), "名é") << testing::PrintToString(blank);
    }
    // Each of these stands one code point after a blank of the list and shares its leading bytes,
    // so a match by bytes or by too wide a range would remove it.
    EXPECT_EQ(WithoutBlanks("\u200B\u3001\u00A1x"), "\u200B\u3001\u00A1x");
}

TEST(Strings, WrapsAtWordsAndWithinAWordLongerThanALine) {
    // "one two three" would take 13 characters and "three four" 10, so both break at 9.
    EXPECT_EQ(Wrap("one two three four", 9), "one two\nthree\nfour");
    // Line breaks in the text are kept, an empty line too, while a run of spaces shrinks to one.
    EXPECT_EQ(Wrap("a\n\nb  c", 9), "a\n\nb c");
    EXPECT_EQ(Wrap("abcdefghij k", 4), "abcd\nefgh\nij k");
    // Characters, not bytes, make the width, and none is split.
    EXPECT_EQ(Wrap("ääää ä", 4), "ääää\nä");

    // A failed start names the save, whose path may be long.
    const std::string message =
        "Cannot bring the save /home/player/.local/share/VeskGame/TovalinUp/ClientRWDB_v1.db "
        "up to date. Is the disk full? " +
        std::string(100, 'x');
    const std::string wrapped = Wrap(message, 60);
    // The message is plain ASCII, so the byte count equals the width in characters.
    for (const std::string& line : Split(wrapped, '\n')) {
        EXPECT_LE(line.size(), 60u) << line;
    }
    // Wrapping may turn a space into a line break or add one inside a word, so both are taken out
    // before comparing; nothing else may be lost.
    EXPECT_EQ(ReplaceAll(ReplaceAll(wrapped, "\n", ""), " ", ""), ReplaceAll(message, " ", ""));

    // A path breaks between the names of its folders, and within a name only where that is longer than a line.
    EXPECT_EQ(Wrap("Cannot write /home/player/.local/share/VeskGame/TovalinUp/ClientRWDB_v2.db: File too large.", 30),
              "Cannot write\n/home/player/.local/share/\nVeskGame/TovalinUp/\nClientRWDB_v2.db: File too\nlarge.");
    // "C:\Users\Ana\" takes 13 of 14 places, and the separator stays at the end of its line.
    EXPECT_EQ(Wrap(R"(C:\Users\Ana\AppData\Roaming)", 14), "C:\\Users\\Ana\\\nAppData\\\nRoaming");
    // The name after "/a/" has ten letters and is cut every four. In the next case the leading
    // slash is not left alone on a line but counts towards the first four characters.
    EXPECT_EQ(Wrap("/a/bcdefghijk", 4), "/a/\nbcde\nfghi\njk");
    EXPECT_EQ(Wrap("/abcdefg", 4), "/abc\ndefg");
}

TEST(Strings, EnumeratorsKnowTheirNames) {
    EXPECT_EQ(NameOf(Fruit::SweetPear), "SweetPear");
    EXPECT_EQ(NameOf(static_cast<Fruit>(1)), "1");
    EXPECT_EQ(NameOf(static_cast<Fruit>(-1)), "-1");
    EXPECT_EQ(ParseEnum<Fruit>("sweetPear"), Fruit::SweetPear);
    EXPECT_FALSE(ParseEnum<Fruit>(""));
}

}  // namespace
}  // namespace VeskGame

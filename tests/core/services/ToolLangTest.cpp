/*
 * Checks the texts a player reads in several languages: looked-up messages with placeholders,
 * numbers, dates, durations and the places where lines break. Every test starts from a booted
 * menu. To switch the language, a column name is first turned into the language's own name.
 * Formatting and line layout then follow that shared current language, so a test sets it before it
 * asks for text.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "core/services/ToolLang.h"
#include "runtime/base/Strings.h"
#include "runtime/system/Preferences.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Texts : public Game {
protected:
    void SetUp() override { BootToMenu(); }
};

TEST_F(Texts, AFirstStartIsInEnglishAndAChosenLanguageLasts) {
    EXPECT_EQ(ToolLang::GetMsg("Language"), "English");
    EXPECT_EQ(ToolLang::Instance().GetSystemLangToPopKey(), "English");
    EXPECT_THAT(ToolLang::Instance().DumpInfo(), testing::HasSubstr("支持语言数量=14 种类=English "));

    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("DE"));
    // An unknown name changes nothing, so the preference still holds the choice made just before.
    Localization::Current().SetLanguage("Klingon");
    EXPECT_EQ(Preferences::Get("Language"), "Deutsch");
    // A second boot stands for the next start, which has to pick up the stored choice.
    BootToMenu();
    EXPECT_EQ(ToolLang::GetMsg("Language"), "Deutsch");
}

TEST_F(Texts, AKeyWithoutTextShowsItselfAndMalformedPlaceholdersStayAsTheyAre) {
    EXPECT_EQ(ToolLang::GetMsg(""), "");
    EXPECT_EQ(ToolLang::GetMsg("LANG_Nothing"), "LANG_Nothing");
    EXPECT_FALSE(ToolLang::IsLocalized("LANG_Nothing"));
    // Inserted text is not searched again: the first argument is itself "{1}" and comes out as it
    // went in, between 'c' and 2.
    EXPECT_EQ(ToolLang::GetMsg("{2}{0}{1}", "{1}", 2, 'c'), "c{1}2");
    // With one argument given, these are an unclosed brace, a stray brace, an index past the
    // arguments and a name instead of an index.
    for (const char* malformed : {"{0", "a } b", "{1}", "{name}"}) {
        EXPECT_EQ(ToolLang::GetMsg(malformed, 1), malformed);
    }
}

TEST_F(Texts, NumbersTakeTheSeparatorsOfTheLanguage) {
    struct Case {
        const char* column;
        const char* count;
        const char* fourDigits;
        const char* fiveDigits;
        const char* amount;
    };
    // Spanish leaves four digits ungrouped, so 1240 has no separator while 12.400 does. French and
    // Russian separate with a no-break space, which keeps a number on one line.
    const Case cases[] = {
        {"ES", "-1.234.567", "1240", "12.400", "2,99"},
        {"DE", "-1.234.567", "1.240", "12.400", "2,99"},
        {"FR", "-1\u00A0234\u00A0567", "1\u00A0240", "12\u00A0400", "2,99"},
        {"RU", "-1\u00A0234\u00A0567", "1\u00A0240", "12\u00A0400", "2,99"},
        {"JP", "-1,234,567", "1,240", "12,400", "2.99"},
        {"EN_US", "-1,234,567", "1,240", "12,400", "2.99"},
    };
    for (const Case& language : cases) {
        Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn(language.column));
        EXPECT_EQ(ToolLang::GetMsg("{0}", -1234567), language.count) << language.column;
        EXPECT_EQ(Localization::Current().Number(-1240), std::string("-") + language.fourDigits) << language.column;
        EXPECT_EQ(Localization::Current().Number(12400), language.fiveDigits) << language.column;
        EXPECT_EQ(Localization::Current().Number(2.989, 2), language.amount) << language.column;
    }
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(Localization::Current().Number(-0.004, 2), "0.00");
    // Rounding comes before grouping: 999.999 becomes 1000.00 and only then gains its separator.
    EXPECT_EQ(Localization::Current().Number(999.999, 2), "1,000.00");
}

TEST_F(Texts, DaysAreWrittenAsTheLanguageWritesThem) {
    // Thai counts years in the Buddhist era, 543 ahead: 2030 + 543 = 2573. A day below 10 and a
    // month below 10 show which languages pad with a zero.
    const std::pair<const char*, const char*> cases[] = {{"EN_US", "6/3/2030"},
                                                         {"DE", "03.06.2030"},
                                                         {"TH", "3/6/2573"},
                                                         {"JP", "2030年6月3日"},
                                                         {"KO", "2030년\u00A06월\u00A03일"}};
    for (const auto& [column, day] : cases) {
        Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn(column));
        EXPECT_EQ(Localization::Current().Date(2030, 6, 3), day) << column;
    }
}

class LineBreaks : public Texts {
protected:
    /// The lines of a text of the game in a label of that width, in the language of the column.
    std::vector<std::string> LinesOf(const char* column, const std::string& key, int width) {
        Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn(column));
        Label& label =
            *AddUi(fmt::format("{{size: [{}, 900], Label: {{style: body, size: 44}}}}", width)).GetComponent<Label>();
        // The date fills the placeholder of those texts that have one; the 12월 31일 looked for in
        // the Korean case comes from it.
        label.SetText(ToolLang::GetMsg(key, Localization::Current().Date(2030, 12, 31)));
        return label.Block().LineTexts();
    }

    // Thirteen widths in steps of 40, since a bad break may show at one width and not at the next.
    static constexpr int Widths[] = {300, 340, 380, 420, 460, 500, 540, 580, 620, 660, 700, 740, 780};
};

// Each of these was once broken apart at some width: a Russian preposition from its word, a Vietnamese word of two
// syllables, a Thai phrase, or a Thai particle from its sentence.
TEST_F(LineBreaks, ALanguageKeepsItsWordsAndPhrasesOnOneLine) {
    struct Case {
        const char* column;
        const char* key;
        std::string together;
    };
    const Case cases[] = {
        {"RU", "LANG_Data_FromCopy", "из копии"},       {"RU", "Normal_Tip_1", "По бокам"},
        {"VI", "LANG_Tutorial_Egg", "thiên thạch"},     {"VI", "LANG_Tutorial_Battle", "quái vật"},
        {"TH", "LANG_Data_FromCopy", "หายไป"},          {"TH", "LANG_Tutorial_Battle", "ปล่อยเพื่อวาง"},
        {"TH", "LANG_AdTipStarsText", "ก่อนนะ"},         {"ES", "LANG_RewardSkin", "un día"},
        {"KO", "LANG_Data_FromCopy", "12월\u00A031일"}, {"KO", "LANG_Data_Unreadable", "읽을 수"},
        {"VI", "LANG_Data_SetAside", "tiến trình"},     {"TH", "LANG_Data_NotSaved", "การเขียน"},
    };
    for (const Case& text : cases) {
        for (const int width : Widths) {
            const std::vector<std::string> lines = LinesOf(text.column, text.key, width);
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const std::string& line) { return line.find(text.together) != std::string::npos; }))
                << text.column << " " << text.key << " at " << width << ": "
                << fmt::format("{}", fmt::join(lines, "|"));
        }
    }
}

TEST_F(LineBreaks, AParagraphEndsInMoreThanOneWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"ES", "LANG_Rebate_Terms"}, {"DE", "LANG_Tutorial_Egg"}, {"FR", "LANG_Tutorial_Battle"}};
    for (const auto& [column, key] : cases) {
        for (const int width : Widths) {
            const std::vector<std::string> lines = LinesOf(column, key, width);
            // Narrower, the last two words of these need a line each.
            if (width >= 460 && lines.size() >= 3) {
                // The line is trimmed first, as a space left at its end would pass for one between
                // two words.
                EXPECT_NE(Trim(lines.back()).find(' '), std::string_view::npos)
                    << column << " " << key << " at " << width << ": " << fmt::format("{}", fmt::join(lines, "|"));
            }
        }
    }
}

TEST_F(Texts, ACountOnScreenTakesTheFormOfANewLanguageAtOnce) {
    BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 9385; }));
    });
    const Label& coins = *Find("Coins/Label").GetComponent<Label>();
    EXPECT_EQ(coins.Text(), "9,385");
    // No frame runs between the switch and the reading, so the label has to rewrite itself during
    // the switch.
    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("DE"));
    EXPECT_EQ(coins.Text(), "9.385");
    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("ES"));
    EXPECT_EQ(coins.Text(), "9385");
}

TEST_F(Texts, DurationsTakeTheShortestFormAndRentsRoundUp) {
    // Hours appear from 3600 seconds and days from 86400. 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit.
    const std::pair<int, const char*> clocks[] = {
        {3599, "59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "01:00:00:00"}, {90061, "01:01:01:01"},
    };
    for (const auto& [seconds, text] : clocks) {
        EXPECT_EQ(ToClock(seconds), text);
    }
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this form drops the hour.
    EXPECT_EQ(ToClockMMSS(3725), "02:05");
    // A started hour or day counts as a whole one: 3601 seconds give 2 hours, 86401 give 2 days,
    // and exactly 86400 stay at 1 day.
    EXPECT_EQ(ToRentMsg(3601), "Hours left: 2");
    EXPECT_EQ(ToRentMsg(86400), "Days left: 1");
    EXPECT_EQ(ToRentMsg(86401), "Days left: 2");
}

}  // namespace
}  // namespace VeskGame

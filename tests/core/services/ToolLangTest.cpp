#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "core/services/ToolLang.h"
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
    Localization::Current().SetLanguage("Klingon");
    EXPECT_EQ(Preferences::Get("Language"), "Deutsch");
    BootToMenu();
    EXPECT_EQ(ToolLang::GetMsg("Language"), "Deutsch");
}

TEST_F(Texts, AKeyWithoutTextShowsItselfAndMalformedPlaceholdersStayAsTheyAre) {
    EXPECT_EQ(ToolLang::GetMsg(""), "");
    EXPECT_EQ(ToolLang::GetMsg("LANG_Nothing"), "LANG_Nothing");
    EXPECT_FALSE(ToolLang::IsLocalized("LANG_Nothing"));
    EXPECT_EQ(ToolLang::GetMsg("{2}{0}{1}", "{1}", 2, 'c'), "c{1}2");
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
    EXPECT_EQ(Localization::Current().Number(-0.004, 2), "0.00");
    EXPECT_EQ(Localization::Current().Number(999.999, 2), "1,000.00");
}

TEST_F(Texts, DaysAreWrittenAsTheLanguageWritesThem) {
    const std::pair<const char*, const char*> cases[] = {{"EN_US", "6/3/2030"},
                                                         {"DE", "03.06.2030"},
                                                         {"TH", "3/6/2573"},
                                                         {"JP", "2030年6月3日"},
                                                         {"KO", "2030년 6월 3일"}};
    for (const auto& [column, day] : cases) {
        Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn(column));
        EXPECT_EQ(Localization::Current().Date(2030, 6, 3), day) << column;
    }
}

TEST_F(Texts, ACountOnScreenTakesTheFormOfANewLanguageAtOnce) {
    BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 9385; }));
    });
    const Label& coins = *Find("Coins/Label").GetComponent<Label>();
    EXPECT_EQ(coins.Text(), "9,385");
    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("DE"));
    EXPECT_EQ(coins.Text(), "9.385");
    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("ES"));
    EXPECT_EQ(coins.Text(), "9385");
}

TEST_F(Texts, DurationsTakeTheShortestFormAndRentsRoundUp) {
    const std::pair<int, const char*> clocks[] = {
        {3599, "59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "01:00:00:00"}, {90061, "01:01:01:01"},
    };
    for (const auto& [seconds, text] : clocks) {
        EXPECT_EQ(ToClock(seconds), text);
    }
    EXPECT_EQ(ToClockMMSS(3725), "02:05");
    EXPECT_EQ(ToRentMsg(3601), "Hours left: 2");
    EXPECT_EQ(ToRentMsg(86400), "Days left: 1");
    EXPECT_EQ(ToRentMsg(86401), "Days left: 2");
}

}  // namespace
}  // namespace VeskGame

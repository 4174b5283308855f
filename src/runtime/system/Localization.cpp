/*
 * Looks up the texts of the selected language and writes numbers, money and dates by its rules,
 * which are themselves texts under fixed keys, with a fallback where one is missing. Lookups load
 * the languages on first use, through a loader that must have been set before. Setting a language
 * loads them afresh, remembers the choice in the preferences and then tells the listeners.
 */
#include "runtime/system/Localization.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/system/Preferences.h"

namespace VeskGame {
namespace {

constexpr auto PreferenceKey = "Language";
constexpr auto DefaultLanguage = "English";
/// Two characters of the private use area, which no language's text holds, around the digits of a count.
constexpr std::string_view NumberStart = "\uE000";
constexpr std::string_view NumberEnd = "\uE001";
/// The same around a sum of US cents.
constexpr std::string_view CentsStart = "\uE002";
constexpr std::string_view CentsEnd = "\uE003";
/// From how many digits on a count is grouped where its language does not say.
constexpr int GroupedDigits = 4;

}  // namespace

Localization& Localization::Current() {
    return AppLocal<Localization>();
}

std::string Localization::Get(const std::string& key) {
    const std::string* text = Find(key);
    return text ? *text : key;
}

bool Localization::Has(const std::string& key) {
    return Find(key) != nullptr;
}

std::string Localization::Language() {
    LoadOnFirstUse();
    return languages ? (*languages)[selectedIndex].name : "";
}

std::string Localization::LanguageTag() {
    const std::string* tag = Find("LanguageTag");
    return tag ? *tag : "en";
}

std::vector<std::string> Localization::KnownLanguages() {
    LoadOnFirstUse();
    std::vector<std::string> names;
    if (languages) {
        std::ranges::transform(*languages, std::back_inserter(names), &LanguageTexts::name);
    }
    return names;
}

std::shared_ptr<const LineBreakRules> Localization::LineBreaks() {
    LoadOnFirstUse();
    // The flag is kept apart from the pointer, because null is a valid result: the language has no
    // rules.
    if (hasReadLineBreaks) {
        return lineBreaks;
    }
    hasReadLineBreaks = true;
    const auto listOf = [&](const char* key) {
        std::vector<std::string> words;
        if (const std::string* text = Find(key)) {
            for (const std::string& word : Split(*text, ',')) {
                if (!Trim(word).empty()) {
                    words.emplace_back(Trim(word));
                }
            }
        }
        return words;
    };
    LineBreakRules rules{listOf("LineKeepsWhole"), listOf("LineNeverEndsWith"), listOf("LineNeverStartsWith")};
    const bool hasRules = !rules.keptWhole.empty() || !rules.neverEnding.empty() || !rules.neverStarting.empty();
    lineBreaks = hasRules ? std::make_shared<const LineBreakRules>(std::move(rules)) : nullptr;
    return lineBreaks;
}

std::string Localization::Number(std::int64_t count) {
    const std::string* separator = Find("NumberGroupSeparator");
    const std::string* least = Find("NumberGroupLeastDigits");
    // The minus sign is no digit: -999 counts as three and stays ungrouped by default, while -1000
    // has four and is grouped.
    const int digits = static_cast<int>(fmt::formatted_size("{}", count)) - (count < 0 ? 1 : 0);
    const bool isGrouped = digits >= (least ? ParseInt(*least).value_or(GroupedDigits) : GroupedDigits);
    const std::string_view mark = separator ? std::string_view(*separator) : ",";
    return WithThousands(count, isGrouped ? mark : "");
}

std::string Localization::WithNumbers(std::string_view text) {
    std::string written;
    for (;;) {
        const size_t count = text.find(NumberStart);
        const size_t cents = text.find(CentsStart);
        // A missing marker is npos, the largest value, so the marker that comes first in the text
        // wins.
        const bool isCents = cents < count;
        const size_t start = std::min(count, cents);
        const std::string_view end = isCents ? CentsEnd : NumberEnd;
        const size_t digits = start + (isCents ? CentsStart : NumberStart).size();
        const size_t stop = start == std::string_view::npos ? start : text.find(end, digits);
        std::int64_t value = 0;
        // A marker without its end, or with letters before it, stops the loop, and the rest is
        // appended as it stands. With neither marker left, `digits` has wrapped round but is not
        // used.
        if (stop == std::string_view::npos ||
            std::from_chars(text.data() + digits, text.data() + stop, value).ptr != text.data() + stop) {
            break;
        }
        written.append(text.substr(0, start)).append(isCents ? Dollars(value) : Number(value));
        text.remove_prefix(stop + end.size());
    }
    return written.append(text);
}

std::string Localization::Dollars(std::int64_t cents) {
    constexpr int CentsPerDollar = 100;
    // 12345 cents give "123.45" and, by default, "$123.45".
    const std::string amount = Number(static_cast<double>(cents) / CentsPerDollar, 2);
    const std::string* format = Find("DollarsFormat");
    std::string text = format ? *format : "${0}";
    const size_t slot = text.find("{0}");
    return slot == std::string::npos ? text : text.replace(slot, 3, amount);
}

std::string Localization::Number(double amount, int decimals, TrailingZeros zeros) {
    const auto scale = static_cast<std::int64_t>(std::llround(std::pow(10.0, decimals)));
    // Rounding happens once, on the whole amount, so that 1.999 with two decimals becomes 200
    // units and carries over to 2.
    std::int64_t units = std::llround(std::abs(amount) * static_cast<double>(scale));
    // An amount that rounds to zero loses its sign: -0.001 with two decimals has no minus.
    std::string text = (amount < 0 && units != 0 ? "-" : "") + Number(units / scale);
    units %= scale;
    // 2.50 has 50 units left, which become 5 with one decimal; 3.00 ends with no decimals and no
    // mark.
    for (; zeros == TrailingZeros::Dropped && decimals > 0 && units % 10 == 0; --decimals) {
        units /= 10;
    }
    if (decimals > 0) {
        const std::string* mark = Find("NumberDecimalMark");
        // The padding keeps the zeros after the mark: 1.05 leaves 5 units, written as "05".
        text += fmt::format("{}{:0{}}", mark ? *mark : ".", units, decimals);
    }
    return text;
}

std::string Localization::Date(int year, int month, int day) {
    constexpr int BuddhistEra = 543;
    constexpr std::string_view Letters = "yBMd";
    const std::string* format = Find("DateFormat");
    const std::string_view pattern = format ? std::string_view(*format) : "yyyy-MM-dd";
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        const bool isNumber = Letters.find(letter) != std::string_view::npos;
        // A run is either one letter repeated, whose length is the least number of digits, or the
        // text up to the next such letter. For 7 March 2024 "d.MM.yyyy" gives "7.03.2024".
        const size_t end = isNumber ? pattern.find_first_not_of(letter, at) : pattern.find_first_of(Letters, at);
        const size_t run = std::min(end, pattern.size()) - at;
        const int value = letter == 'y' ? year : letter == 'B' ? year + BuddhistEra : letter == 'M' ? month : day;
        text += isNumber ? fmt::format("{:0{}}", value, run) : std::string(pattern.substr(at, run));
        at += run;
    }
    return text;
}

bool Localization::SetLanguage(const std::string& name) {
    // Without a loader the try does not count, so a later lookup tries again.
    if (!loadFunctionVesk) {
        return false;
    }
    // Set before loading, so that a failed load is not repeated at every lookup, and `Language`
    // below does not come back here.
    hasTriedToLoad = true;
    const auto provided = loadFunctionVesk();
    if (!provided || provided->empty()) {
        Log::Error("{}", provided ? "加载到到多国语言为空错误！" : "未加载到多国语言错误！");
        return false;
    }

    // Read before the new list replaces the one that the index belongs to.
    const std::string earlier = languages ? Language() : Preferences::Get(PreferenceKey, DefaultLanguage);
    auto chosen = std::ranges::find(*provided, name, &LanguageTexts::name);
    if (chosen == provided->end()) {
        chosen = std::ranges::find(*provided, earlier, &LanguageTexts::name);
    }
    // A remembered name that no language has any more gives the first one, and not a game of bare keys.
    selectedIndex = chosen == provided->end() ? 0 : chosen - provided->begin();
    languages = provided;
    // The rules kept belong to the language before.
    hasReadLineBreaks = false;
    Preferences::Set(PreferenceKey, Language());
    // Comes last, so that listeners already find the new texts.
    onLocalize();
    return true;
}

void Localization::LoadOnFirstUse() {
    if (!hasTriedToLoad) {
        SetLanguage("");
    }
}

// An empty text counts as missing, so callers use their fallback. The pointer leads into the
// present texts and must not be kept past a `SetLanguage`.
const std::string* Localization::Find(const std::string& key) {
    LoadOnFirstUse();
    if (!languages) {
        return nullptr;
    }
    const auto& texts = (*languages)[selectedIndex].texts;
    const auto found = texts.find(key);
    return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

// Leaves grouping to `WithNumbers`, and so to the language selected when the text is written out.
std::string NumberText(std::int64_t count) {
    return fmt::format("{}{}{}", NumberStart, count, NumberEnd);
}

std::string DollarsText(std::int64_t cents) {
    return fmt::format("{}{}{}", CentsStart, cents, CentsEnd);
}

}  // namespace VeskGame

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/base/Callback.h"
#include "runtime/graphics/LineBreakRules.h"

namespace VeskGame {

/// The texts of one language, by key.
struct LanguageTexts {
    std::string name;
    std::unordered_map<std::string, std::string> texts;
};

/// The provider of every language, in the order in which they are offered.
using LoadFunctionVesk = std::function<std::shared_ptr<const std::vector<LanguageTexts>>()>;

/// Whether an amount keeps the zeros at the end of its decimals: 10.50 and 10.00, or 10.5 and 10.
enum class TrailingZeros { Kept, Dropped };

/// The selected language and its texts. The first look-up selects the language that the device remembers.
class Localization {
public:
    static Localization& Current();

    /// The key itself when it has no text.
    std::string Get(const std::string& key);
    bool Has(const std::string& key);

    /// The selected language's name; empty while there are no texts.
    std::string Language();
    /// The selected language as a tag such as "zh-tw", which chooses among fonts and ways to break lines.
    std::string LanguageTag();
    std::vector<std::string> KnownLanguages();
    /// The selected language's own rules of line breaking, by the texts "LineKeepsWhole", "LineNeverEndsWith" and
    /// "LineNeverStartsWith", each a list separated by commas. None when it has no such texts.
    std::shared_ptr<const LineBreakRules> LineBreaks();

    /// A count as the selected language writes it, by the texts "NumberGroupSeparator" and "NumberDecimalMark":
    /// 1,240 in English, 1.240 in German, 1 240 in French with a no-break space. A count of fewer digits than
    /// the text "NumberGroupLeastDigits" says is not grouped: 1240 but 12.400 in Spanish.
    std::string Number(std::int64_t count);
    /// An amount with so many decimals: 2.99 in English, 2,99 in Russian.
    std::string Number(double amount, int decimals, TrailingZeros zeros = TrailingZeros::Kept);
    /// A sum in US cents as the selected language writes dollars, by its text "DollarsFormat" with the amount in
    /// place of {0}: 799 as "$7.99" in English, "7,99 $" in German.
    std::string Dollars(std::int64_t cents);
    /// The text with each count that `NumberText` made, and each sum that `DollarsText` made, written as the
    /// selected language writes it.
    std::string WithNumbers(std::string_view text);
    /// A day as the selected language writes it, by the text "DateFormat": "dd.MM.yyyy" in German, "M/d/yyyy" in
    /// English. A run of y, M or d stands for the year, the month or the day, with zeros in front up to its length,
    /// and one of B for the year of the Buddhist era.
    std::string Date(int year, int month, int day);
    /// Selects a language and remembers it. An unknown name keeps the selection. False when there are no texts.
    bool SetLanguage(const std::string& name);

    LoadFunctionVesk loadFunctionVesk;
    /// Runs after a selection, for texts that were built in code. Labels with a key follow by themselves.
    Event<> onLocalize;

private:
    void LoadOnFirstUse();
    const std::string* Find(const std::string& key);

    std::shared_ptr<const std::vector<LanguageTexts>> languages;
    size_t selectedIndex = 0;
    /// Read from the texts once for each selection, as every label asks for them.
    std::shared_ptr<const LineBreakRules> lineBreaks;
    bool hasReadLineBreaks = false;
    bool hasTriedToLoad = false;
};

/// A count for the screen. It is kept marked in the text, so that a label writes it as the language selected at the
/// time writes it, and takes the new form at once when another is chosen; `Localization::WithNumbers` reads it.
std::string NumberText(std::int64_t count);
/// A sum in US cents for the screen, kept marked as a count is, and written by `Localization::Dollars` when it is
/// drawn.
std::string DollarsText(std::int64_t cents);

}  // namespace VeskGame

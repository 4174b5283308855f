/*
 * Loads the texts of all languages from the config database and looks them up for the code. Setup
 * finds the row that holds the language names, LoadAllLangs turns each column into one language,
 * and a hook on Localization hands the result over when asked. Format and IsLocalized then go
 * through Localization, while the name lookups use languageNames, which follows LanguageColumns
 * index by index.
 */
#include "core/services/ToolLang.h"

#include <algorithm>
#include <array>

#include <fmt/args.h>

#include "core/data/DBManager.h"
#include "core/data/tables/ClientROTableLang.h"
#include "online/platform/ToolCrossPlatform.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using Row = ClientROTableLang;

struct LanguageColumn {
    std::string_view name;
    // Points to the row member with this language's text, so one loop can read any column from any
    // row.
    std::string Row::*text;
    /// The device's language code that chooses it, where one does.
    std::string_view deviceCode;
};

// English must stay first, because index 0 is the fallback. A new column also needs the array's
// size raised.
constexpr std::array<LanguageColumn, 14> LanguageColumns{{
    {"EN_US", &Row::EN_US, ""},
    {"ZH_TW", &Row::ZH_TW, "zh"},
    {"ZH_CN", &Row::ZH_CN, ""},
    {"ID", &Row::ID, "id"},
    {"FR", &Row::FR, "fr"},
    {"KO", &Row::KO, "ko"},
    {"RU", &Row::RU, "ru"},
    {"DE", &Row::DE, "de"},
    {"JP", &Row::JP, "jp"},
    {"PT", &Row::PT, ""},
    {"ES", &Row::ES, "es"},
    {"TH", &Row::TH, "th"},
    {"VI", &Row::VI, "vi"},
    {"IT", &Row::IT, "it"},
}};

/// That of English when nothing matches.
size_t IndexOfColumn(std::string_view LanguageColumn::*property, std::string_view value) {
    // The match is exact and case-sensitive: the name "FR" gives 4, and an unknown name gives 0.
    const auto found = std::ranges::find(LanguageColumns, value, property);
    return found == LanguageColumns.end() ? 0 : found - LanguageColumns.begin();
}

}  // namespace

void ToolLang::Setup() {
    Setup(ConfigDB());
}

void ToolLang::Setup(Sql::Connection& database) {
    const auto names = database.Table<Row>().Where(&Row::Key, std::string(LANG_NAME_KEY_IN_DB)).First();
    // Checked before anything is replaced, so a failed Setup leaves the texts loaded earlier as
    // they were.
    if (!names) {
        throw FatalError("the game's texts are missing or damaged");
    }
    SetupImpl(database.Table<Row>().All(), *names);
}

void ToolLang::SetupImpl(const std::vector<Row>& rows, const Row& names) {
    Log::Info("加载多国语言模块");
    LoadAllLangs(rows, names);
    // The hook reads CachedLangs when it is called, so it gives the newest list after a reload. It
    // holds this object's address.
    Localization::Current().loadFunctionVesk = [this] { return OnLoadFunctionVesk(); };
    Log::Info("{}", DumpInfo());
}

void ToolLang::LoadAllLangs(const std::vector<Row>& rows, const Row& names) {
    // A fresh list instead of a cleared one: whoever still holds the former list keeps it
    // unchanged.
    CachedLangs = std::make_shared<std::vector<LanguageTexts>>();
    languageNames.clear();
    for (const LanguageColumn& column : LanguageColumns) {
        LanguageTexts language{names.*column.text};
        for (const Row& row : rows) {
            // If a key occurs in several rows, the last row wins.
            language.texts[row.Key] = row.*column.text;
        }
        // Copied before the move below empties the language, and added even for a repeated name,
        // so that the indexes keep matching the columns. If two of the 14 columns share a name,
        // CachedLangs gets 13 entries and the later column's texts remain.
        languageNames.push_back(language.name);
        const auto namesake = std::ranges::find(*CachedLangs, language.name, &LanguageTexts::name);
        (namesake == CachedLangs->end() ? CachedLangs->emplace_back() : *namesake) = std::move(language);
    }
}

std::string ToolLang::Format(const std::string& key, const std::vector<std::string>& arguments) {
    std::string text = key.empty() ? "" : Localization::Current().Get(key);
    // Without arguments the text is not parsed at all, so its braces stay as written.
    if (arguments.empty()) {
        return text;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        store.push_back(argument);
    }
    try {
        // "{0}/{1}" with "3" and "5" gives "3/5". The arguments are already strings, so a numeric
        // specifier such as {0:d} throws and the raw text is returned.
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        Log::Warning("the text of {} cannot be formatted: {}", key, error.what());
        return text;
    }
}

bool ToolLang::IsLocalized(const std::string& key) {
    return Localization::Current().Has(key);
}

// Needs a finished Setup: until then languageNames is empty and at() throws std::out_of_range.
std::string ToolLang::GetSystemLangToPopKey() const {
    return languageNames.at(IndexOfColumn(&LanguageColumn::deviceCode, ToolCrossPlatform::Instance()->GetLang()));
}

std::string ToolLang::NameOfColumn(std::string_view column) const {
    return languageNames.at(IndexOfColumn(&LanguageColumn::name, column));
}

std::string ToolLang::DumpInfo() const {
    std::string info = fmt::format("多国语言加载完成 支持语言数量={} 种类=", CachedLangs->size());
    for (const LanguageTexts& language : *CachedLangs) {
        info += language.name + " ";
    }
    return info;
}

}  // namespace VeskGame

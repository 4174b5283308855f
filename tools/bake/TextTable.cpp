/*
 * Reads the YAML files under each language folder into one sorted map per language, refuses keys
 * that English lacks, and then makes one row for each English key. The columns of the table decide
 * which folder names are languages, so a new language column needs no change here. Rows come out
 * in the order of their keys, whatever file they stood in.
 */
#include "bake/TextTable.h"

#include <map>

#include <fmt/format.h>

#include "runtime/base/DataNode.h"

namespace VeskGame::Bake {
namespace {

constexpr const char* English = "EN_US";

using TextsByKey = std::map<std::string, DataNode>;

// A key column is a column too, but no language, so a folder with its name is refused.
bool IsLanguage(const std::string& name) {
    ClientROTableLang sample;
    const Sql::Row row = sample.Columns();
    const Sql::Field* column = row.Find(name);
    return column && column->key == Sql::Key::None;
}

std::map<std::string, TextsByKey> ReadLanguages(const Path& textsFolder) {
    std::map<std::string, TextsByKey> languages;
    for (const Path& file : Files::FindAll(textsFolder, ".yaml")) {
        // The first part of the relative path is the language: EN_US/menu/shop.yaml gives EN_US. A
        // file that lies directly in the texts folder gives its own file name, which IsLanguage
        // then refuses.
        const std::string language = file.lexically_relative(textsFolder).begin()->string();
        if (!IsLanguage(language)) {
            throw DataError(fmt::format("{}:1: '{}' is no language of the table", file.string(), language));
        }
        const DataNode texts = DataNode::Load(file);
        for (const DataNode& text : texts.AsMap()) {
            // emplace leaves an earlier entry in place, so on a duplicate `first` still points at
            // it and the error can name both places. Keys must be unique across all the files of a
            // language.
            const auto [first, isNew] = languages[language].emplace(text.key, text);
            if (!isNew) {
                text.Fail(
                    fmt::format("'{}' is also given at {}:{}", text.key, *first->second.file, first->second.line));
            }
        }
    }
    return languages;
}

void CheckKeys(const TextsByKey& texts, const TextsByKey& english) {
    for (const auto& [key, text] : texts) {
        if (!english.contains(key)) {
            text.Fail(fmt::format("'{}' has no English text", key));
        }
    }
}

}  // namespace

std::vector<ClientROTableLang> ReadTextTable(const Path& textsFolder) {
    auto languages = ReadLanguages(textsFolder);
    // Without English files this makes an empty map, and any key in another language then fails
    // the check. The reference stays valid when the loop below adds languages, since a std::map
    // does not move its entries.
    const TextsByKey& english = languages[English];
    for (const auto& [language, texts] : languages) {
        CheckKeys(texts, english);
    }
    std::vector<ClientROTableLang> rows;
    for (const auto& [key, englishText] : english) {
        for (const Sql::Field& column : rows.emplace_back().Columns().fields) {
            const TextsByKey& texts = languages[std::string(column.name)];
            const auto found = texts.find(key);
            *std::get<std::string*>(column.member) = (found == texts.end() ? englishText : found->second).AsText();
        }
        // The loop writes a text into every column, a key column included, so the key has to be
        // set after it.
        rows.back().Key = key;
    }
    return rows;
}

}  // namespace VeskGame::Bake

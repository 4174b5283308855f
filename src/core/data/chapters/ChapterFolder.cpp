/*
 * Turns a chapter's folder of level files into table rows and back. Read takes the names from
 * ListedNames and sends each file through ReadLevel, which splits it with MembersOf; kind, chapter
 * and number come from the folder's name and the place in the list, not from the file. Write goes
 * the other way through LevelText, and touches the list only after the level files. The JSON
 * parser serves only to check a file, while the values are cut from the raw text by CompactItems.
 */
#include "core/data/chapters/ChapterFolder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/base/DataNode.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

constexpr const char* OrderFile = "order.txt";

/// The items of a well-formed JSON array or object, each as its own text without white space. Going through a parser
/// and back would respell the numbers.
std::vector<std::string> CompactItems(std::string_view json) {
    // Cuts at the commas of depth 1 that stand outside strings. For [1, "a,b", [2, 3]] the items
    // are 1, "a,b" and [2,3]: the comma in the string and the one at depth 2 are kept as text.
    std::vector<std::string> items(1);
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (const char letter : json) {
        const bool isSyntax = !isInString;
        isInString = isInString != (letter == '"' && !isEscaped);
        // An escape lasts for one letter, so after two backslashes a quote closes the string,
        // while after one it does not.
        isEscaped = letter == '\\' && !isEscaped;
        // Closing brackets count before the letter is kept and opening ones after it, so the
        // outermost pair falls at depth 0 and is dropped, while inner brackets stay.
        depth -= isSyntax && (letter == ']' || letter == '}') ? 1 : 0;
        if (isSyntax && letter == ',' && depth == 1) {
            items.emplace_back();
        } else if (depth > 0 && !(isSyntax && std::isspace(static_cast<unsigned char>(letter)))) {
            items.back() += letter;
        }
        depth += isSyntax && (letter == '[' || letter == '{') ? 1 : 0;
    }
    // An empty array or object leaves the one empty item that the list began with.
    std::erase(items, "");
    return items;
}

/// The members of a level file by name, each as its compact text.
std::map<std::string, std::string> MembersOf(const Path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        throw DataError(fmt::format("{}: cannot be read", file.string()));
    }
    try {
        if (!nlohmann::json::parse(*text).is_object()) {
            throw DataError(fmt::format("{}: expected an object", file.string()));
        }
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
    std::map<std::string, std::string> members;
    for (const std::string& member : CompactItems(*text)) {
        // For "PassTime":30 the closing quote is at 9, so the name is the 8 letters from 1 and the
        // value starts at 11.
        const size_t endOfName = member.find("\":");
        members[member.substr(1, endOfName - 1)] = member.substr(endOfName + 2);
    }
    return members;
}

std::string OneItemALine(const std::string& layout) {
    const auto items = CompactItems(layout);
    return items.empty() ? "[]" : fmt::format("[\n    {}\n  ]", fmt::join(items, ",\n    "));
}

bool HasLevel(const std::vector<ChapterFolder::Level>& levels, const std::string& name) {
    return std::ranges::find(levels, name, &ChapterFolder::Level::name) != levels.end();
}

}  // namespace

std::vector<ChapterFolder> ChapterFolder::FindAll(const Path& levelsFolder) {
    std::vector<ChapterFolder> chapters;
    for (const Path& file : Files::FindAll(levelsFolder, ".txt")) {
        if (file.filename() == OrderFile) {
            chapters.emplace_back(file.parent_path());
        }
    }
    return chapters;
}

std::vector<ChapterFolder::Level> ChapterFolder::Read() const {
    using TableConsts::GateTypes;
    const GateTypes type = ChapterId() == TableConsts::DefaultChapterIdNormal ? GateTypes::Normal : GateTypes::DLC;
    std::vector<Level> levels;
    for (const std::string& name : ListedNames()) {
        if (HasLevel(levels, name)) {
            throw DataError(fmt::format("{}: '{}' is listed twice", (folder / OrderFile).string(), name));
        }
        ClientROTableGate gate = ReadLevel(FileOf(name));
        gate.GateType = static_cast<int>(type);
        gate.ChapterId = ChapterId();
        gate.Num = static_cast<int>(levels.size()) + 1;
        levels.push_back({name, std::move(gate)});
    }
    return levels;
}

bool ChapterFolder::Write(std::vector<Level> levels) const {
    // Read before the list is written over, as the dropped levels are known only from the old one.
    const std::vector<std::string> earlierNames = ListedNames();
    std::string order;
    for (Level& level : levels) {
        if (level.name.empty()) {
            // Names given earlier in this loop count as taken: two nameless levels may become
            // level and level-two.
            level.name = FreeName("level", levels);
        }
        const std::string text = LevelText(level.gate);
        if (Files::Read(FileOf(level.name)) != text && !Files::Write(FileOf(level.name), text)) {
            return false;
        }
        order += level.name + '\n';
    }
    // The list changes between the writing and the removing, so that a stop on either side leaves
    // no listed level without its file.
    if (!Files::Write(folder / OrderFile, order)) {
        return false;
    }
    for (const std::string& name : earlierNames) {
        if (!HasLevel(levels, name)) {
            Files::Remove(FileOf(name));
        }
    }
    return true;
}

ClientROTableGate ChapterFolder::ReadLevel(const Path& file) {
    auto members = MembersOf(file);
    const auto passTime = ParseInt(members["PassTime"]);
    const auto meteoriteHard = ParseInt(members["MeteoriteHard"]);
    const std::string& fixed = members["OrderFixed"];
    const std::string& candidates = members["OrderCand"];
    // Asking the map for a name adds it as empty text when it is lacking, so the size of 4 only
    // rules out further members; a lacking list fails for want of its bracket.
    if (!passTime || !meteoriteHard || !fixed.starts_with('[') || !candidates.starts_with('[') || members.size() != 4) {
        throw DataError(fmt::format(
            "{}: expected just the whole numbers PassTime and MeteoriteHard and the lists OrderFixed and OrderCand",
            file.string()));
    }
    return {.PassTime = *passTime, .OrderFixed = fixed, .OrderCand = candidates, .MeteoriteHard = *meteoriteHard};
}

std::string ChapterFolder::LevelText(const ClientROTableGate& gate) {
    constexpr const char* Form = R"({{
  "PassTime": {},
  "MeteoriteHard": {},
  "OrderFixed": {},
  "OrderCand": {}
}}
)";
    return fmt::format(Form, gate.PassTime, gate.MeteoriteHard, OneItemALine(gate.OrderFixed),
                       OneItemALine(gate.OrderCand));
}

std::vector<std::string> ChapterFolder::ListedNames() const {
    std::vector<std::string> names;
    for (const std::string& line : Split(Files::Read(folder / OrderFile).value_or(""), '\n')) {
        if (!Trim(line).empty()) {
            names.emplace_back(Trim(line));
        }
    }
    return names;
}

std::string ChapterFolder::FreeName(const std::string& stem, const std::vector<Level>& levels) const {
    constexpr std::array<const char*, 11> numbers{"two",   "three", "four", "five",   "six",   "seven",
                                                  "eight", "nine",  "ten",  "eleven", "twelve"};
    const std::vector<std::string> listed = ListedNames();
    const auto isFree = [&](const std::string& name) {
        return !HasLevel(levels, name) && !Files::Exists(FileOf(name)) &&
               std::ranges::find(listed, name) == listed.end();
    };
    if (isFree(stem)) {
        return stem;
    }
    for (size_t index = 0;; ++index) {
        // The bare stem counts as the first, hence the 2: index 0 gives two, index 10 twelve, and
        // index 11, the first past the words, 13.
        std::string name =
            index < numbers.size() ? fmt::format("{}-{}", stem, numbers[index]) : fmt::format("{}-{}", stem, index + 2);
        if (isFree(name)) {
            return name;
        }
    }
}

}  // namespace VeskGame

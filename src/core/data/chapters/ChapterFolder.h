#pragma once

#include <string>
#include <vector>

#include "core/data/tables/ClientROTableGate.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// The levels of one chapter as text files, in a folder named after the chapter's id: "order.txt" names the levels,
/// one a line and level 1 first, and each is kept in "<name>.json". Numbers pass between a file and the layout
/// columns exactly as they are written.
class ChapterFolder {
public:
    struct Level {
        /// The file's name without ".json".
        std::string name;
        ClientROTableGate gate;
    };

    explicit ChapterFolder(Path folder) : folder(std::move(folder)) {}

    /// The chapters directly beneath that folder, by id.
    static std::vector<ChapterFolder> FindAll(const Path& levelsFolder);

    std::string ChapterId() const { return folder.filename().string(); }

    /// The levels in order, with kind, chapter and number filled in; none when there is no "order.txt".
    /// Throws `DataError` on a faulty file.
    std::vector<Level> Read() const;
    std::vector<std::string> ListedNames() const;
    /// Makes these the chapter's levels, in this order, and removes the files of those that were dropped. A level
    /// without a name is given a free one.
    [[nodiscard]] bool Write(std::vector<Level> levels) const;
    /// Words joined by hyphens, as the shipped levels are named: the stem, or after it the first number, in words up
    /// to twelve ("box-two") and in digits beyond ("box-13"), that no file of the folder, no name of its list and
    /// none of the levels has.
    std::string FreeName(const std::string& stem, const std::vector<Level>& levels = {}) const;

    /// The columns that one level file holds, and the reverse. Throws `DataError` on a faulty file.
    static ClientROTableGate ReadLevel(const Path& file);
    static std::string LevelText(const ClientROTableGate& gate);

private:
    Path FileOf(const std::string& name) const { return folder / (name + ".json"); }

    Path folder;
};

}  // namespace VeskGame

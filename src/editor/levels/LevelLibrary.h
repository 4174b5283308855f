#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data/sql/Query.h"
#include "core/data/tables/ClientROTableGate.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// The levels that the editor works on: the rows of its database, and the chapter folders that they come from.
/// Each change is one transaction, which is kept only when the files were written too.
class LevelLibrary {
public:
    /// Fills the database anew. Throws `FatalError` on a faulty file, which a later change would otherwise drop.
    void LoadLevels(const Path& levelsFolder);

    std::optional<ClientROTableGate> GetGate(const std::string& chapterId, int num) const;
    int GetGateTotal(TableConsts::GateTypes type, const std::string& chapterId) const;

    /// The row gets its new `Id`.
    [[nodiscard]] bool CreateLevel(ClientROTableGate& gate);
    [[nodiscard]] bool UpdateLevel(const ClientROTableGate& gate);
    /// The later levels close the gap. False when there is no such level.
    [[nodiscard]] bool DeleteLevel(const std::string& chapterId, int num);
    /// Puts a level in front of or behind another. False when nothing moves, or the place is outside the chapter.
    [[nodiscard]] bool MoveLevel(TableConsts::GateTypes type, const std::string& chapterIdFrom,
                                 const std::string& chapterIdTo, int from, int to, bool isFront);

private:
    static Sql::Query<ClientROTableGate> Chapter(const std::string& chapterId);
    /// Adds the step to the numbers of the levels from `first` to `last`.
    [[nodiscard]] static bool Shift(const std::string& chapterId, int first, int last, int step);
    [[nodiscard]] static bool CloseGap(const std::string& chapterId, int num);

    [[nodiscard]] bool MoveLevelSameChapter(ClientROTableGate moved, int to, bool isFront);
    [[nodiscard]] bool MoveLevelDiffChapter(ClientROTableGate moved, const std::string& chapterIdTo, int to,
                                            bool isFront);
    [[nodiscard]] bool Change(const std::vector<std::string>& chapterIds, const std::function<bool()>& work);
    [[nodiscard]] bool WriteChapter(const std::string& chapterId);
    void NoteFileNames(const std::string& chapterId);

    Path folder;
    /// By the `Id` of the row, so that a level keeps its file wherever it moves.
    std::map<int, std::string> fileNames;
};

}  // namespace VeskGame

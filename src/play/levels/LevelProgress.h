#pragma once

#include <optional>
#include <string>

#include "core/common/TableConsts.h"
#include "core/data/tables/ClientROTableGate.h"
#include "core/data/tables/ClientROTableShape.h"
#include "core/data/tables/ClientRWTableGate.h"

namespace VeskGame {

/// What the two level databases say about the levels and about how far the player has come.
/// A range of levels includes both its ends.
class LevelProgress {
public:
    using GateTypes = TableConsts::GateTypes;

    static constexpr int MostStars = 3;

    std::optional<ClientROTableGate> GetGateRO(GateTypes type, const std::string& chapterId, int num) const;
    /// None for a level that is still locked.
    std::optional<ClientRWTableGate> GetGateRW(GateTypes type, const std::string& chapterId, int num) const;
    std::optional<ClientROTableShape> GetShapeRO(const std::string& shapeId) const;

    int GetTotalLevel(GateTypes type, const std::string& chapterId) const;
    /// 1 in a chapter that was never entered.
    int GetLatestUnlockLevel(GateTypes type, const std::string& chapterId) const;
    bool IsLevelUnlock(GateTypes type, const std::string& chapterId, int num) const;
    /// Passed with at least one star.
    bool IsPassed(GateTypes type, const std::string& chapterId, int num) const;
    /// How many pages of the level list hold an unlocked level.
    int GetNormalUnlockChapterNum(GateTypes type, const std::string& chapterId) const;

    int GetWinStar() const;
    int GetWinStar(GateTypes type, const std::string& chapterId) const;
    int GetWinStar(GateTypes type, const std::string& chapterId, int first, int last) const;
    int GetTotalStar() const;
    int GetTotalStar(GateTypes type, const std::string& chapterId) const;
    int GetTotalStar(GateTypes type, const std::string& chapterId, int first, int last) const;
    /// These count the levels that have a saved solution, with or without stars.
    int GetPassedLevel() const;
    int GetPassedLevel(GateTypes type, const std::string& chapterId) const;
    int GetPassedLevel(GateTypes type, const std::string& chapterId, int first, int last) const;

    /// True when this made the level's save row.
    [[nodiscard]] bool UnlockLevel(GateTypes type, const std::string& chapterId, int num);
    [[nodiscard]] bool CreateLevelArchive(ClientRWTableGate& row);
    [[nodiscard]] bool UpdateLevelArchive(const ClientRWTableGate& row);

protected:
    /// How the log names a level.
    static std::string Describe(GateTypes type, const std::string& chapterId, int num);
};

}  // namespace VeskGame

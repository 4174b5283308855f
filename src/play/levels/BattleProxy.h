#pragma once

#include <string>

#include "core/app/DataProxyBase.h"
#include "play/levels/LevelProgress.h"

namespace VeskGame {

/// Leads one level from its entry to its win or its restart, and answers for the player's progress.
class BattleProxy : public DataProxyBase, public LevelProgress {
public:
    // Whoever opens the level scene sets these three. A `SpecialGateNum` of 0 asks for the chapter's default level.
    GateTypes CurrGateType = GateTypes::Normal;
    std::string CurrChapterId = TableConsts::DefaultChapterIdNormal;
    int SpecialGateNum = 0;
};

}  // namespace VeskGame

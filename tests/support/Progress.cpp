/*
 * Writes progress straight through the battle proxy instead of playing: each level is unlocked,
 * its record changed and saved, and then the level after the last saved one is unlocked.
 */
#include "support/Progress.h"

#include "core/app/DataProxyManager.h"
#include "play/levels/BattleProxy.h"
#include "support/Harness.h"

namespace VeskGame {

void PassLevels(const std::vector<int>& stars, const std::string& chapterId) {
    using TableConsts::GateTypes;
    const GateTypes type = chapterId == TableConsts::DefaultChapterIdNormal ? GateTypes::Normal : GateTypes::DLC;
    BattleProxy& battle = *GetProxy<BattleProxy>();
    int num = 1;
    // Stops at the end of the stars or of the chapter, whichever comes first: in a longer chapter,
    // stars {3, 2} save levels 1 and 2 and leave num at 3.
    for (; num <= std::ssize(stars) && battle.GetGateRO(type, chapterId, num); ++num) {
        // False when it is unlocked already.
        static_cast<void>(battle.UnlockLevel(type, chapterId, num));
        const ClientROTableGate level = battle.GetGateRO(type, chapterId, num).value();
        ClientRWTableGate save = battle.GetGateRW(type, chapterId, num).value();
        save.Star = stars[num - 1];
        save.OrderFixed = level.OrderFixed;
        save.OrderCand = level.OrderCand;
        save.IsExpDraw = 1;
        MustWrite(battle.UpdateLevelArchive(save));
    }
    // False when there is no next level, or it is unlocked already.
    static_cast<void>(battle.UnlockLevel(type, chapterId, num));
}

}  // namespace VeskGame

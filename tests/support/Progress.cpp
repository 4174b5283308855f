#include "support/Progress.h"

#include "core/app/DataProxyManager.h"
#include "play/levels/BattleProxy.h"

namespace VeskGame {

void PassLevels(const std::vector<int>& stars, const std::string& chapterId) {
    using TableConsts::GateTypes;
    const GateTypes type = chapterId == TableConsts::DefaultChapterIdNormal ? GateTypes::Normal : GateTypes::DLC;
    BattleProxy& battle = *GetProxy<BattleProxy>();
    int num = 1;
    for (; num <= std::ssize(stars) && battle.GetGateRO(type, chapterId, num); ++num) {
        battle.UnlockLevel(type, chapterId, num);
        const ClientROTableGate level = battle.GetGateRO(type, chapterId, num).value();
        ClientRWTableGate save = battle.GetGateRW(type, chapterId, num).value();
        save.Star = stars[num - 1];
        save.OrderFixed = level.OrderFixed;
        save.OrderCand = level.OrderCand;
        save.IsExpDraw = 1;
        battle.UpdateLevelArchive(save);
    }
    battle.UnlockLevel(type, chapterId, num);
}

}  // namespace VeskGame

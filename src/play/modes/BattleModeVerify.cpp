/*
 * Passes a level when the played shapes together hold every target found among the fixed shapes.
 */
#include "play/modes/BattleModeVerify.h"

#include "core/app/DataProxyManager.h"
#include "play/levels/BattleProxy.h"

namespace VeskGame {

bool BattleModeVerify::VerifyHunter() const {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    return HoldsEveryTarget(battle.ModePlay->AddedItems, battle.ModeFixed->AddedItems);
}

}  // namespace VeskGame

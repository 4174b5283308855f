/*
 * Registers BattleRoot with the component registry, and does nothing else.
 */
#include "play/scene/BattleRoot.h"

#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(BattleRoot);

}  // namespace VeskGame

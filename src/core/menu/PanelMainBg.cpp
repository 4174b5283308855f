/*
 * Registers the backdrop panel, which adds no behaviour to its base.
 */
#include "core/menu/PanelMainBg.h"

#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelMainBg);

}  // namespace VeskGame

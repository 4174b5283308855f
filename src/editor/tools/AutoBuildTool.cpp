/*
 * Registers the marker component by name, with no behaviour of its own.
 */
#include "editor/tools/AutoBuildTool.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(AutoBuildTool);

}  // namespace VeskGame

/*
 * Registers the root component of the editor's scene under its class.
 */
#include "editor/levels/GateEditorRoot.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(GateEditorRoot);

}  // namespace VeskGame

/*
 * Finds the shape item once at creation, so that others need not search for it.
 */
#include "play/shapes/WidgetShapeBehaviour.h"

#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapeBehaviour);

void WidgetShapeBehaviour::OnCreate() {
    ShapeItem = Owner().GetComponent<WidgetShapeItem>();
}

}  // namespace VeskGame

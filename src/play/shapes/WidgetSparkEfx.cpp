/*
 * Passes the first contact point of a collision, at depth zero, to ShowEfx; a collision without
 * contacts shows nothing.
 */
#include "play/shapes/WidgetSparkEfx.h"

#include "runtime/physics/Collision.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetSparkEfx);

void WidgetSparkEfx::OnCollisionEnter(const Collision& collision) {
    if (!collision.contacts.empty()) {
        ShowEfx({collision.contacts.front().point, 0});
    }
}

}  // namespace VeskGame

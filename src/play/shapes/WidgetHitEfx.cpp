/*
 * Answers the first collision with one effect and then disables itself, even if that collision
 * brought no contacts.
 */
#include "play/shapes/WidgetHitEfx.h"

#include "runtime/physics/Collision.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {
namespace {

constexpr float FlatTolerance = 0.05f;

/// Two flat edges meet at two points, and the effect belongs between them.
Vec2 PointOfImpact(const std::vector<ContactPoint>& contacts) {
    const Vec2 first = contacts.front().point;
    const Vec2 last = contacts.back().point;
    const Vec2 apart = glm::abs(last - first);
    // Points (0, 1) and (2, 1.01) differ by 0.01 in height, under the tolerance, so the effect
    // goes to (1, 1.005). Any other set gives its first point.
    return contacts.size() == 2 && (apart.x < FlatTolerance || apart.y < FlatTolerance) ? (first + last) / 2.0f : first;
}

}  // namespace

REGISTER_COMPONENT(WidgetHitEfx);

void WidgetHitEfx::OnCollisionEnter(const Collision& collision) {
    if (IsPlayed) {
        return;
    }
    IsPlayed = true;
    if (!collision.contacts.empty()) {
        ShowEfx({PointOfImpact(collision.contacts), 0});
    }
    SetEnabled(false);
}

}  // namespace VeskGame

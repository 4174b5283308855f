/*
 * Gives the children one sprite, starts their flights at staggered times, and leaves a routine to
 * destroy the object.
 */
#include "core/ui/effects/ResourcesMove.h"

#include "runtime/animation/TweenPosition.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {
namespace {

constexpr float FlightSeconds = 1;
constexpr float SecondsBetweenIcons = 0.05f;
// Counted from StartMove, not from the last landing. The 21st icon starts after 1 second and lands
// at 2, just as the object goes, so more icons would be cut short.
constexpr float LifeSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ResourcesMove);

void ResourcesMove::StartMove(const std::string& spriteName, Vec2 endPosition) {
    float delay = 0;
    for (Object* icon : Owner().Children()) {
        if (auto* sprite = icon->GetComponent<Sprite>()) {
            sprite->SetSpriteName(spriteName);
        }
        TweenPosition::MoveTo(*icon, endPosition, FlightSeconds, Easing::InBack, delay);
        delay += SecondsBetweenIcons;
    }
    StartRoutine(*this, DestroyLater());
}

Routine ResourcesMove::DestroyLater() {
    co_await WaitSeconds(LifeSeconds);
    Owner().Destroy();
}

}  // namespace VeskGame

/*
 * Walks the stage, works out each object's transform, opacity, order and clip from its parent's,
 * and lists the live components back to front.
 */
#include "runtime/graphics/Placement.h"

#include <algorithm>

#include "runtime/graphics/Camera.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

// False sorts before true, so what a UI camera shows is in front of the rest whatever its order.
std::pair<bool, float> Rank(const PlacedComponent& placed) {
    return {placed.placement.camera->isUi, placed.placement.order};
}

}  // namespace

void Placement::ClipTo(const Rect& box) {
    if (camera) {
        clip = clip.Clipped(camera->WorldToScreen() * toWorld * box);
    }
}

std::vector<PlacedComponent> PlaceAll() {
    std::vector<PlacedComponent> placed;
    const Placement start{.camera = Camera::Main(), .clip = {Vec2(0), Screen::Size()}};
    Stage::Current().Walk(start, [&](const Object& object, const auto& components, Placement& placement) {
        placement.toWorld = placement.toWorld * object.LocalTransform();
        placement.alpha *= object.alpha;
        if (placement.camera && !placement.camera->isUi) {
            // A greater z lies further back, and it adds up through the parents.
            placement.order -= object.position.z;
        }
        for (const auto& component : components) {
            if (component->IsLive()) {
                component->OnPlace(placement);
            }
        }
        // A second loop, so that each component is listed with the placement as all the OnPlace
        // calls have left it.
        for (const auto& component : components) {
            if (placement.camera && component->IsLive()) {
                placed.push_back({component.get(), placement});
            }
        }
    });
    std::ranges::stable_sort(placed, {}, Rank);
    return placed;
}

}  // namespace VeskGame

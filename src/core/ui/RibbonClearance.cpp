#include "core/ui/RibbonClearance.h"

#include <utility>
#include <vector>

#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"
#include "runtime/ui/Panel.h"

namespace VeskGame {
namespace {

/// Between the two ribbons, in the card's parent's space.
constexpr float Gap = 16;

/// The outermost layer that the object lies in, and its depth with those of the layers within it.
std::pair<const Object*, int> LayerOf(const Object& object) {
    std::pair<const Object*, int> layer{nullptr, 0};
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* panel = at->GetComponent<Panel>()) {
            layer = {at, layer.second + panel->depth};
        }
    }
    return layer;
}

/// Whether the one reaches down to within the gap above the other, or further, without lying wholly above it.
bool IsTooClose(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.max.y > other.min.y - Gap &&
           one.min.y < other.max.y;
}

}  // namespace

REGISTER_COMPONENT(TitleRibbon);
REGISTER_COMPONENT(RibbonClearance);

void RibbonClearance::Fields(FieldList& fields) {
    fields.Add("ribbon", ribbon);
}

void RibbonClearance::OnLayout() {
    Owner().position.y += std::exchange(lowered, 0.0f);
    const Object* parent = Owner().Parent();
    if (!ribbon || !ribbon->IsActive() || !parent) {
        return;
    }
    const Affine toParent = parent->WorldTransform().Inverse();
    std::vector<Rect> behind;
    Stage::Current().ForEachLive("OnLayout", [&](Component& component) {
        if (dynamic_cast<TitleRibbon*>(&component) && IsBehind(component.Owner())) {
            behind.push_back(toParent * component.Owner().WorldBox());
        }
    });
    // Each lowering may bring the ribbon onto one further down.
    for (bool isMoved = true; isMoved;) {
        isMoved = false;
        const Rect own = OwnRibbon();
        for (const Rect& other : behind) {
            if (IsTooClose(own, other)) {
                const float drop = own.max.y - (other.min.y - Gap);
                Owner().position.y -= drop;
                lowered += drop;
                isMoved = true;
                break;
            }
        }
    }
}

Rect RibbonClearance::OwnRibbon() const {
    const Vec2 at = Vec2(Owner().position) + Vec2(ribbon->position);
    const Rect box = ribbon->Box();
    return {at + box.min, at + box.max};
}

bool RibbonClearance::IsBehind(const Object& other) const {
    const auto [own, ownDepth] = LayerOf(Owner());
    const auto [theirs, theirDepth] = LayerOf(other);
    return own && theirs && own != theirs && theirDepth < ownDepth;
}

}  // namespace VeskGame

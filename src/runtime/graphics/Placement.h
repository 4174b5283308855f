#pragma once

#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

class Camera;
class Component;

/// Where and how an object appears. Children start from the placement of their parent.
struct Placement {
    /// Hides what lies outside a rectangle of the object's own space.
    void ClipTo(const Rect& box);

    const Camera* camera = nullptr;
    Affine toWorld;
    /// Of two things that one camera shows, that of the higher order is in front; at the same order, the later one.
    float order = 0;
    float alpha = 1;
    /// In screen pixels.
    Rect clip;
};

struct PlacedComponent {
    Component* component;
    Placement placement;
};

/// Every live component that a camera shows, from the back to the front. Drawing and pressing share this order.
std::vector<PlacedComponent> PlaceAll();

}  // namespace VeskGame

#pragma once

#include <vector>

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// The outline with which an object touches others. It scales with the object, and stands still without a `Body`.
class Collider : public Component {
public:
    /// A circle when it has a radius, else a polygon; in the object's own space.
    struct Form {
        float radius = 0;
        /// The corners of any polygon that does not cross itself, in either direction.
        std::vector<Vec2> points;
        Vec2 offset{0};
        float friction = 0.6f;
        float bounciness = 0;

        bool operator==(const Form&) const = default;
    };

    /// In the order in which they became live.
    static const std::vector<Collider*>& AllLive();

    /// A template gives `radius`, `points` or the size of a `box`.
    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Form form;
    /// A trigger stops nothing. It reports the bodies that overlap it, unless they are static.
    bool isTrigger = false;
};

}  // namespace VeskGame

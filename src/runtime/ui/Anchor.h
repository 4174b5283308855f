#pragma once

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

enum class Side { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

/// Where a side lies in a box, as shares from the bottom left.
Vec2 ShareOf(Side side);

/// Holds its object at a side of its frame: the parent's box or, under a parent without one, the screen.
class Anchor : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override { OnLayout(); }
    void OnLayout() override;

    Side side = Side::Centre;
    Vec2 offset{0};
};

/// Spans its object's box between edges of its frame, which is that of an `Anchor`. By default it fills the frame.
class Stretch : public Component {
public:
    /// An edge at a share of the frame from its left or bottom, moved right or up by a length.
    struct Edge {
        float relative = 0;
        float absolute = 0;
    };

    void Fields(FieldList& fields) override;
    void OnActivate() override { OnLayout(); }
    void OnLayout() override;

    Edge left{0};
    Edge right{1};
    Edge bottom{0};
    Edge top{1};
};

}  // namespace VeskGame

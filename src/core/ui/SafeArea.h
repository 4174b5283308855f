#pragma once

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

class Anchor;
class Stretch;

/// The unsafe bands of the screen, in its pixels.
struct Edge2 {
    int top = 0;
    int bottom = 0;
};

namespace SafeAreaScreen {

Rect GetSafeArea();
Edge2 GetSafeEdge2();

}  // namespace SafeAreaScreen

/// Moves its object's `Anchor` or `Stretch` out of the unsafe bands, once, when it is created.
class SafeAreaAnchor : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

    void SetUIAnchorOffset(Anchor& anchor) const;
    void SetAnchorAbsolute(Stretch& stretch) const;

    bool isIgnoreTop = false;
    bool isIgnoreBottom = false;

private:
    /// A clone's offsets already hold the insets.
    bool isApplied = false;
};

}  // namespace VeskGame

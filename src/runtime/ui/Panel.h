#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// A layer of the UI. It is drawn, and pressed, in front of the layers of lower depth, and may clip to its box.
class Panel : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnPlace(Placement& placement) const override;

    /// Counts on top of the depth of the panel that this one lies in.
    int depth = 0;
    bool clips = false;
};

}  // namespace VeskGame

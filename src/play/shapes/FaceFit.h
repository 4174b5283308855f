#pragma once

#include "runtime/graphics/Contour.h"

namespace VeskGame {

/// Holds a face unstretched where a body has most room for it, at a size and in an arrangement that fit there.
/// Its object is a child of the contour's.
class FaceFit : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnLayout() override;

private:
    Ref<Contour> contour;
    /// Where on the unstretched body the search for room begins.
    Vec2 start{0};
    /// Equal limits give one size on every body.
    float smallest = 0;
    float largest = 1.3f;
    Vec2 fittedStretch{0};
};

}  // namespace VeskGame

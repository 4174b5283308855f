#pragma once

#include <optional>

#include "runtime/graphics/ContourPaint.h"

namespace VeskGame {

/// Paints lines with round ends along the inside of a contour: dashes all the way round, or one stretch of it.
class ContourStroke : public ContourPaint {
public:
    void Fields(FieldList& fields) override;

protected:
    Mesh Build(const Contour::Shape& shape, float edge) const override;

private:
    float width = 8;
    /// The length of one dash and one gap together, which is adjusted so that the pattern closes.
    float dashPeriod = 34;
    /// The ends of the one stretch, counter-clockwise, as points near the unstretched contour. It is a gleam, which
    /// grows finer on a thin body and keeps `margin` pixels from the contour.
    std::optional<Vec2> from;
    Vec2 to{0};
    float margin = 0;
};

}  // namespace VeskGame

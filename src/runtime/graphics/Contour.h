#pragma once

#include "runtime/base/Polygon.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// An outline that stretches with its object's scale while its rounding, and what is painted along it, do not.
class Contour : public Component {
public:
    /// The corners are given in the units of the play field, so that a collider can share them.
    static constexpr float PixelsPerUnit = 100;

    /// The outline at the object's present scale, in canvas pixels.
    struct Shape {
        Vec2 stretch{0};
        Polygon outline;
        /// How far the outline can be inset.
        float depth = 0;
    };

    void Fields(FieldList& fields) override;

    const Shape& Stretched();
    /// The bounds at scale 1, in canvas pixels.
    Rect Bounds() const;
    /// The length of a canvas pixel under the camera that shows the contour.
    float UnitsPerPixel() const;
    /// From the pixels of `Stretched` to the world.
    Affine ToWorld() const;

private:
    /// None for the circle of radius 1.
    std::vector<Vec2> corners;
    float rounding = 18;
    Shape shape;
};

}  // namespace VeskGame

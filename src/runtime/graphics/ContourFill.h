#pragma once

#include "runtime/graphics/ContourPaint.h"

namespace VeskGame {

/// Paints the area of a contour, with smooth edges: in one colour, or with an image stretched or tiled over it.
class ContourFill : public ContourPaint {
public:
    void Fields(FieldList& fields) override;

protected:
    Mesh Build(const Contour::Shape& shape, float edge) const override;

private:
    void StretchImage(Mesh& mesh) const;

    /// Tiles keep their own size, with one in the middle. A contour that tiles is bare while it has no image.
    bool isTiled = false;
    /// The tint at the bottom, which fades to none at the top.
    Color shade;
    /// Canvas pixels over which the paint fades out beyond its edge.
    float halo = 0;
};

}  // namespace VeskGame

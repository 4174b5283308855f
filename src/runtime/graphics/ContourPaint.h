#pragma once

#include "runtime/graphics/Contour.h"
#include "runtime/graphics/DrawList.h"

namespace VeskGame {

/// The base of what is painted on a contour: it keeps the triangles for as long as the contour's size stays.
class ContourPaint : public Component {
public:
    /// Positions are in the contour's pixels.
    struct Mesh {
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;
    };

    void Fields(FieldList& fields) override;
    void OnDraw(DrawList& list) override;

    /// The upright bounds in the world of the contour's box, as this object's own scale leaves it.
    Rect WorldBounds() const;

    Color color;
    /// Null for plain colour.
    ImagePtr image;

protected:
    /// `edge` is the width, in the contour's pixels, over which an edge must fade to look smooth on this screen.
    virtual Mesh Build(const Contour::Shape& shape, float edge) const = 0;

    /// The contour's box in this object's space.
    Rect Box() const;
    /// From the contour's pixels to this object's space.
    Affine FromContour() const;

    /// Canvas pixels from the contour inwards.
    float inset = 0;

private:
    /// Everything that the mesh depends on.
    struct Recipe {
        Vec2 stretch{0};
        const Image* image = nullptr;
        float edge = 0;

        bool operator==(const Recipe&) const = default;
    };

    Ref<Contour> contour;
    /// Paint beneath this one, whose tint shows through.
    Ref<ContourPaint> tintedBy;
    Recipe recipe;
    Mesh mesh;
};

}  // namespace VeskGame

#include "runtime/graphics/ContourPaint.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

/// The width of a screen pixel, in steps coarse enough that a figure which grows or shrinks seldom needs a new mesh.
float SmoothEdge(const Affine& toScreen) {
    const Vec2 scale = toScreen.Scale();
    return std::clamp(std::round(2 / std::max({scale.x, scale.y, 0.01f})) / 2, 1.0f, 3.0f);
}

}  // namespace

void ContourPaint::Fields(FieldList& fields) {
    fields.Add("contour", contour);
    fields.Optional("tintedBy", tintedBy);
    fields.Add("colour", color);
    fields.Add("image", image);
    fields.Add("inset", inset);
}

void ContourPaint::OnDraw(DrawList& list) {
    const Contour::Shape& shape = contour->Stretched();
    const Affine fromContour = FromContour();
    if (const Recipe wanted{shape.stretch, image.get(), SmoothEdge(list.ToScreen() * fromContour)}; wanted != recipe) {
        recipe = wanted;
        mesh = Build(shape, recipe.edge);
    }
    const Color tint = tintedBy ? color * tintedBy->color : color;
    auto vertices = mesh.vertices;
    for (DrawList::Vertex& vertex : vertices) {
        vertex.position = fromContour * vertex.position;
        vertex.color = vertex.color * tint;
    }
    // The draw list measures by the longer axis of this object, which the contour's stretch is part of.
    const Vec2 pixelSize = fromContour.Scale();
    list.AddTriangles(image ? *image : *Images::White(), vertices, mesh.indices, std::min(pixelSize.x, pixelSize.y));
}

Rect ContourPaint::WorldBounds() const {
    return Owner().WorldTransform() * Box();
}

Rect ContourPaint::Box() const {
    return Affine::From(Vec2(0), 0, Vec2(contour->UnitsPerPixel())) * contour->Bounds();
}

Affine ContourPaint::FromContour() const {
    return Owner().WorldTransform().Inverse() * contour->ToWorld();
}

}  // namespace VeskGame

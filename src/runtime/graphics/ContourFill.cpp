#include "runtime/graphics/ContourFill.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

using Mesh = ContourPaint::Mesh;
using Vertices = std::vector<DrawList::Vertex>;

/// The share of a contour's depth that an inset may take, so that the thinnest body still shows its colour.
constexpr float DeepestInset = 0.7f;
constexpr float LongestMitre = 4;

/// The polygon, and a rim around it that fades to nothing.
Mesh Feathered(const Polygon& core, float rimWidth) {
    Mesh mesh{.indices = core.Triangles()};
    const int count = core.Count();
    for (const Vec2 corner : core.corners) {
        mesh.vertices.push_back({corner, Vec2(0.5f), Color::White()});
    }
    for (int index = 0; index < count; ++index) {
        const Vec2 outwards = -core.Mitre(index, LongestMitre);
        mesh.vertices.push_back({core.Corner(index) + outwards * rimWidth, Vec2(0.5f), Color{.a = 0}});
        const int next = (index + 1) % count;
        mesh.indices.insert(mesh.indices.end(), {index, count + index, count + next, index, count + next, next});
    }
    return mesh;
}

/// The part of a convex piece on one side of an upright or level line: above it for `side` 1, below it for -1.
Vertices Cut(const Vertices& piece, int axis, float line, float side) {
    Vertices kept;
    for (size_t index = 0; index < piece.size(); ++index) {
        const DrawList::Vertex& from = piece[index];
        const DrawList::Vertex& to = piece[(index + 1) % piece.size()];
        const float fromHeight = (from.position[axis] - line) * side;
        const float toHeight = (to.position[axis] - line) * side;
        if (fromHeight >= 0) {
            kept.push_back(from);
        }
        if (fromHeight * toHeight < 0) {
            const float share = fromHeight / (fromHeight - toHeight);
            kept.push_back({.position = glm::mix(from.position, to.position, share),
                            .color = {.a = glm::mix(from.color.a, to.color.a, share)}});
        }
    }
    return kept;
}

void AddWithinTile(Mesh& mesh, Vertices piece, const Rect& tile) {
    for (const int axis : {0, 1}) {
        piece = Cut(Cut(piece, axis, tile.min[axis], 1), axis, tile.max[axis], -1);
    }
    const int first = static_cast<int>(mesh.vertices.size());
    for (int index = 2; index < static_cast<int>(piece.size()); ++index) {
        mesh.indices.insert(mesh.indices.end(), {first, first + index - 1, first + index});
    }
    for (const DrawList::Vertex& vertex : piece) {
        mesh.vertices.push_back({vertex.position, (vertex.position - tile.min) / tile.Size(), vertex.color});
    }
}

/// An image in an atlas cannot wrap round, so each triangle is cut along the edges of the tiles.
Mesh Tiled(const Mesh& whole, Vec2 tileSize) {
    Mesh mesh;
    for (size_t at = 0; at < whole.indices.size(); at += 3) {
        Vertices triangle;
        Rect bounds = Rect::Nothing();
        for (size_t corner = at; corner < at + 3; ++corner) {
            const Vec2 position = triangle.emplace_back(whole.vertices[whole.indices[corner]]).position;
            bounds = bounds.Joined({position, position});
        }
        const glm::ivec2 low = glm::round(bounds.min / tileSize);
        const glm::ivec2 high = glm::round(bounds.max / tileSize);
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                AddWithinTile(mesh, triangle, Rect::Around(Vec2(column, row) * tileSize, tileSize));
            }
        }
    }
    return mesh;
}

void Shade(Mesh& mesh, const Rect& bounds, Color shade) {
    for (DrawList::Vertex& vertex : mesh.vertices) {
        const float height = (vertex.position.y - bounds.min.y) / bounds.Size().y;
        const Vec3 tint = glm::mix(Vec3(shade.r, shade.g, shade.b), Vec3(1), height);
        vertex.color = vertex.color * Color{tint.x, tint.y, tint.z};
    }
}

}  // namespace

REGISTER_COMPONENT(ContourFill);

void ContourFill::Fields(FieldList& fields) {
    ContourPaint::Fields(fields);
    fields.Add("isTiled", isTiled);
    fields.Add("shade", shade);
    fields.Add("halo", halo);
}

Mesh ContourFill::Build(const Contour::Shape& shape, float edge) const {
    if (isTiled && !image) {
        return {};
    }
    // The outermost paint fades just beyond the contour, across the hair's breadth that resting bodies keep apart.
    const float coreInset = inset > 0 ? std::min(inset + edge / 2, shape.depth * DeepestInset + edge / 2) : 0;
    Mesh mesh = Feathered(shape.outline.Inset(std::min(coreInset, shape.depth * 0.95f)), std::max(edge, halo));
    if (isTiled) {
        mesh = Tiled(mesh, image->size);
    } else if (image) {
        StretchImage(mesh);
    }
    Shade(mesh, shape.outline.Bounds(), shade);
    return mesh;
}

void ContourFill::StretchImage(Mesh& mesh) const {
    const Affine fromContour = FromContour();
    const Rect box = Box();
    for (DrawList::Vertex& vertex : mesh.vertices) {
        vertex.share = glm::clamp((fromContour * vertex.position - box.min) / box.Size(), 0.0f, 1.0f);
    }
}

}  // namespace VeskGame

#pragma once

#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A closed outline that does not cross itself. Its corners run counter-clockwise.
struct Polygon {
    /// Takes the corners in either order.
    static Polygon Through(std::vector<Vec2> corners);
    static Polygon Circle(float radius, int cornerCount);

    /// The corner of that number, counted on round the outline in either direction.
    Vec2 Corner(int index) const;
    int Count() const { return static_cast<int>(corners.size()); }
    Rect Bounds() const;
    float Area() const;
    float Perimeter() const;
    /// The distance from the point to the outline: positive inside and negative outside.
    float Clearance(Vec2 point) const;
    /// A distance by which the outline can safely be inset: half its thickness where it is thin, or somewhat less.
    float Depth() const;
    /// The way a corner moves when both of its edges move inwards by one, cut to `longest` at a sharp tip.
    Vec2 Mitre(int index, float longest) const;

    Polygon Scaled(Vec2 scale) const;
    /// Without the corners that lie within `tolerance` of the line between their neighbours.
    Polygon Tidied(float tolerance) const;
    /// Rounds the outward corners. Sharp ones get a smaller radius, so that no tip recedes by more than `maxCut`.
    Polygon Rounded(float radius, float maxCut) const;
    /// Moves every edge inwards by the same distance, at most `Depth`; edges that shrink away are dropped.
    Polygon Inset(float distance) const;
    /// Three corner numbers for each triangle of the area.
    std::vector<int> Triangles() const;

    std::vector<Vec2> corners;
};

}  // namespace VeskGame

#pragma once

#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

/// The corners of a polygon that does not cross itself.
using Polygon = std::vector<Vec2>;

/// Positive when the corners run counter-clockwise.
float SignedArea(const Polygon& polygon);
/// Counter-clockwise, and without corners that lie within `tolerance` of the line between their neighbours.
Polygon Tidied(Polygon polygon, float tolerance);
/// A tidy polygon with every edge moved inwards.
Polygon Inset(const Polygon& polygon, float distance);
/// Cuts a tidy polygon into convex ones. Gives none when it crosses itself.
std::vector<Polygon> ConvexPieces(const Polygon& polygon, size_t mostCorners);

}  // namespace VeskGame

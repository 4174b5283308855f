#pragma once

#include <vector>

#include "runtime/base/Polygon.h"

namespace VeskGame {

/// Cuts a tidy polygon into convex ones, as stout as can be. Gives none when it crosses itself.
std::vector<Polygon> ConvexPieces(const Polygon& polygon, size_t mostCorners);

}  // namespace VeskGame

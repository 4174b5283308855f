/*
 * Splits a polygon in two phases: ears are clipped until triangles remain, then neighbouring
 * pieces are merged greedily while the result stays convex and within the corner limit. The
 * corners must run counter-clockwise, since the sign of a turn decides what counts as convex.
 * Corners are copied and never recomputed, which lets shared edges be found by exact comparison.
 */
#include "runtime/physics/ConvexPieces.h"

#include <algorithm>
#include <optional>

namespace VeskGame {
namespace {

using Corners = std::vector<Vec2>;

/// A corner with its two neighbours.
struct Corner {
    Corner(const Corners& polygon, size_t index)
        : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
          at(polygon[index]),
          after(polygon[(index + 1) % polygon.size()]) {}

    /// Positive at a convex corner.
    float Turn() const { return Cross(at - before, after - at); }
    float Span() const { return glm::distance(before, after); }

    // Points on an edge count as enclosed. The triangle's own corners do not, or no corner could
    // pass the search for ears.
    bool Encloses(Vec2 point) const {
        return point != before && point != at && point != after && Cross(at - before, point - before) >= 0 &&
               Cross(after - at, point - at) >= 0 && Cross(before - after, point - after) >= 0;
    }

    Vec2 before;
    Vec2 at;
    Vec2 after;
};

bool IsConvex(const Corners& polygon) {
    for (size_t index = 0; index < polygon.size(); ++index) {
        if (Corner(polygon, index).Turn() < 0) {
            return false;
        }
    }
    return true;
}

/// The corner that the shortest cut takes off.
std::optional<size_t> BestEar(const Corners& polygon) {
    std::optional<size_t> best;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner corner(polygon, index);
        // A straight corner has no turn and is no ear, so no flat triangle comes out.
        const bool isEar =
            corner.Turn() > 0 && std::ranges::none_of(polygon, [&](Vec2 point) { return corner.Encloses(point); });
        if (isEar && (!best || corner.Span() < Corner(polygon, *best).Span())) {
            best = index;
        }
    }
    return best;
}

std::vector<Corners> Triangles(Corners rest) {
    std::vector<Corners> triangles;
    while (rest.size() >= 3) {
        const auto ear = BestEar(rest);
        if (!ear) {
            // Dropping the triangles cut so far makes failure an empty result, not a partial
            // cover.
            return {};
        }
        const Corner corner(rest, *ear);
        triangles.push_back({corner.before, corner.at, corner.after});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    return triangles;
}

/// The two as one polygon, if they share an edge.
std::optional<Corners> Joined(const Corners& first, const Corners& second) {
    for (size_t edge = 0; edge < first.size(); ++edge) {
        for (size_t twin = 0; twin < second.size(); ++twin) {
            // In pieces of the same direction a shared edge runs opposite ways. For {D, A, B} and
            // {D, B, C} it is B to D and D to B, and the result is D, A, B, C.
            if (first[edge] == Corner(second, twin).after && Corner(first, edge).after == second[twin]) {
                Corners joined;
                for (size_t step = 1; step < first.size(); ++step) {
                    joined.push_back(first[(edge + step) % first.size()]);
                }
                for (size_t step = 1; step < second.size(); ++step) {
                    joined.push_back(second[(twin + step) % second.size()]);
                }
                return joined;
            }
        }
    }
    return std::nullopt;
}

bool JoinOnePair(std::vector<Corners>& pieces, size_t mostCorners) {
    for (auto first = pieces.begin(); first != pieces.end(); ++first) {
        for (auto second = first + 1; second != pieces.end(); ++second) {
            const auto joined = Joined(*first, *second);
            if (joined && joined->size() <= mostCorners && IsConvex(*joined)) {
                *first = *joined;
                pieces.erase(second);
                // The erase invalidates `second`, so the search starts afresh. Each join leaves
                // one piece less, which ends the caller's loop.
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<Polygon> ConvexPieces(const Polygon& polygon, size_t mostCorners) {
    std::vector<Corners> pieces = Triangles(polygon.corners);
    while (JoinOnePair(pieces, mostCorners)) {
    }
    std::vector<Polygon> polygons;
    std::ranges::transform(pieces, std::back_inserter(polygons), &Polygon::Through);
    return polygons;
}

}  // namespace VeskGame

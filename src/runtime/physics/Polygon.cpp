/*
 * Works on bare corner lists: measures area, normalises direction, drops needless corners, moves
 * outlines inwards and cuts them into convex pieces. `Tidied` comes first, because the inset and
 * the cutting both take counter-clockwise order for granted and the inset needs neighbouring
 * corners to differ. The cutting clips ears into triangles, then joins pieces along shared edges.
 */
#include "runtime/physics/Polygon.h"

#include <algorithm>
#include <optional>

namespace VeskGame {
namespace {

// Keeps a sharp tip from retreating by more than about twice the inset.
constexpr float LeastMitreDivisor = 0.5f;

// Positive when `right` lies counter-clockwise of `left`; its size is twice the area of the
// triangle they span.
float Cross(Vec2 left, Vec2 right) {
    return left.x * right.y - left.y * right.x;
}

/// A corner with its two neighbours.
struct Corner {
    Corner(const Polygon& polygon, size_t index)
        : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
          at(polygon[index]),
          after(polygon[(index + 1) % polygon.size()]) {}

    /// Positive at a convex corner.
    float Turn() const { return Cross(at - before, after - at); }
    float Span() const { return glm::distance(before, after); }

    // Compares by value, so another corner at the same place as one of these three does not block
    // the ear.
    bool Encloses(Vec2 point) const {
        return point != before && point != at && point != after && Cross(at - before, point - before) >= 0 &&
               Cross(after - at, point - at) >= 0 && Cross(before - after, point - after) >= 0;
    }

    Vec2 before;
    Vec2 at;
    Vec2 after;
};

// The edge turned a quarter counter-clockwise, which points inside only if the corners run that
// way. Equal points give no direction to normalise.
Vec2 InwardNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

bool IsConvex(const Polygon& polygon) {
    for (size_t index = 0; index < polygon.size(); ++index) {
        if (Corner(polygon, index).Turn() < 0) {
            return false;
        }
    }
    return true;
}

/// The corner that the shortest cut takes off.
std::optional<size_t> BestEar(const Polygon& polygon) {
    std::optional<size_t> best;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner corner(polygon, index);
        const bool isEar =
            corner.Turn() > 0 && std::ranges::none_of(polygon, [&](Vec2 point) { return corner.Encloses(point); });
        if (isEar && (!best || corner.Span() < Corner(polygon, *best).Span())) {
            best = index;
        }
    }
    return best;
}

std::vector<Polygon> Triangles(Polygon rest) {
    std::vector<Polygon> triangles;
    while (rest.size() >= 3) {
        const auto ear = BestEar(rest);
        if (!ear) {
            return {};
        }
        const Corner corner(rest, *ear);
        triangles.push_back({corner.before, corner.at, corner.after});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    return triangles;
}

/// The two as one polygon, if they share an edge.
std::optional<Polygon> Joined(const Polygon& first, const Polygon& second) {
    for (size_t edge = 0; edge < first.size(); ++edge) {
        for (size_t twin = 0; twin < second.size(); ++twin) {
            if (first[edge] == Corner(second, twin).after && Corner(first, edge).after == second[twin]) {
                Polygon joined;
                // Starts after the shared edge's first corner in both pieces, so neither end is
                // doubled: two triangles give 2 + 2 = 4 corners.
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

bool JoinOnePair(std::vector<Polygon>& pieces, size_t mostCorners) {
    for (auto first = pieces.begin(); first != pieces.end(); ++first) {
        for (auto second = first + 1; second != pieces.end(); ++second) {
            const auto joined = Joined(*first, *second);
            if (joined && joined->size() <= mostCorners && IsConvex(*joined)) {
                *first = *joined;
                pieces.erase(second);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float doubled = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        doubled += Cross(polygon[index], Corner(polygon, index).after);
    }
    return doubled / 2;
}

Polygon Tidied(Polygon polygon, float tolerance) {
    if (SignedArea(polygon) < 0) {
        std::ranges::reverse(polygon);
    }
    for (size_t index = 0; index < polygon.size();) {
        const Corner corner(polygon, index);
        // `Turn` is twice the triangle's area, so dividing it by the span gives the corner's
        // height over it. With neighbours (0, 0) and (4, 0), the corner (2, -0.5) has turn 2, span
        // 4 and height 0.5. Doubled corners have no turn and go too.
        if (std::abs(corner.Turn()) <= tolerance * corner.Span()) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
            // A removal gives the corners beside it new neighbours, so all are judged again. An
            // outline without thickness ends up empty.
            index = 0;
        } else {
            ++index;
        }
    }
    return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
    Polygon inset;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner corner(polygon, index);
        const Vec2 first = InwardNormal(corner.before, corner.at);
        const Vec2 second = InwardNormal(corner.at, corner.after);
        // Dividing by 1 plus the dot product puts the corner at `distance` from both edges. At a
        // right angle the divisor is 1 and the corner moves by `distance` along each normal. Where
        // the edges turn by more than 120 degrees the floor takes over and it moves less far.
        const float divisor = std::max(1 + glm::dot(first, second), LeastMitreDivisor);
        inset.push_back(corner.at + (first + second) * (distance / divisor));
    }
    return inset;
}

std::vector<Polygon> ConvexPieces(const Polygon& polygon, size_t mostCorners) {
    std::vector<Polygon> pieces = Triangles(polygon);
    while (JoinOnePair(pieces, mostCorners)) {
    }
    return pieces;
}

}  // namespace VeskGame

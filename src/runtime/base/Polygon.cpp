/*
 * Measures closed outlines, reshapes them and cuts them into triangles. The work rests on corners
 * that run counter-clockwise, so that the inside lies to the left of each edge. `Through` turns
 * round a list that runs the other way, and `Scaled` ends with it because mirroring one axis
 * reverses the order. The reshaping methods build a new outline and leave their own unchanged.
 * `Inset` does not compare its distance with `Depth`; that is left to the caller.
 */
#include "runtime/base/Polygon.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace VeskGame {
namespace {

/// A corner that turns by less than this many radians already looks round.
constexpr float SmoothTurn = 0.25f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Equal points give a zero vector instead of a division by zero.
Vec2 Heading(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? (to - from) / length : Vec2(0);
}

// For unit headings, the result reaches exactly one to the left of both edges: (1, 0) then (0, 1)
// gives (-1, 1). The floor keeps the divisor above zero where the outline doubles back on itself.
Vec2 MitreBetween(Vec2 arriving, Vec2 leaving) {
    return LeftOf(arriving + leaving) / std::max(1 + glm::dot(arriving, leaving), 1e-4f);
}

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 heading = Heading(from, to);
    const float along = std::clamp(glm::dot(point - from, heading), 0.0f, glm::distance(from, to));
    return glm::distance(point, from + heading * along);
}

// A point on the side from `c` to `a` counts as inside, since `Triangles` would cut along that
// side. Points on the other two sides, and the three corners themselves, do not.
bool IsInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 && Cross(a - c, point - c) >= 0;
}

// Compares the sine of the turn, so a bend to the right of about a thousandth of a radian still
// passes as straight.
bool IsDent(const Polygon& polygon, int index) {
    const Vec2 corner = polygon.Corner(index);
    return Cross(Heading(polygon.Corner(index - 1), corner), Heading(corner, polygon.Corner(index + 1))) < -1e-3f;
}

}  // namespace

Polygon Polygon::Through(std::vector<Vec2> corners) {
    Polygon polygon{std::move(corners)};
    if (polygon.Area() < 0) {
        std::reverse(polygon.corners.begin(), polygon.corners.end());
    }
    return polygon;
}

Polygon Polygon::Circle(float radius, int cornerCount) {
    Polygon circle;
    for (int index = 0; index < cornerCount; ++index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(cornerCount);
        circle.corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return circle;
}

Vec2 Polygon::Corner(int index) const {
    // The second remainder brings negative numbers into range: with 4 corners, -1 becomes 3. The
    // outline must have a corner, or this divides by zero.
    return corners[(index % Count() + Count()) % Count()];
}

Rect Polygon::Bounds() const {
    Rect bounds = Rect::Nothing();
    for (const Vec2 corner : corners) {
        bounds = bounds.Joined({corner, corner});
    }
    return bounds;
}

float Polygon::Area() const {
    float twice = 0;
    for (int index = 0; index < Count(); ++index) {
        // Sums the cross products of neighbouring corners, which gives twice the area, negative
        // for a clockwise outline. `Through` relies on that sign.
        twice += Cross(Corner(index), Corner(index + 1));
    }
    return twice / 2;
}

float Polygon::Perimeter() const {
    float length = 0;
    for (int index = 0; index < Count(); ++index) {
        length += glm::distance(Corner(index), Corner(index + 1));
    }
    return length;
}

float Polygon::Clearance(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    bool isInside = false;
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
        distance = std::min(distance, DistanceToEdge(point, from, to));
        // Counts the edges that a ray towards positive x crosses; an odd count means inside. An
        // end level with the point counts as not above it, so a ray through a corner that joins
        // two rising edges counts it once.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
            isInside = !isInside;
        }
        from = to;
    }
    return isInside ? distance : -distance;
}

float Polygon::Depth() const {
    // Area over perimeter is about half the width of a long strip, and less for compact shapes: a
    // 10 by 10 square gives 100 / 40 = 2.5, though its middle is 5 from the edges.
    float depth = Area() / Perimeter();
    for (int dent = 0; dent < Count(); ++dent) {
        if (!IsDent(*this, dent)) {
            continue;
        }
        for (int edge = dent + 1; edge < dent + Count() - 1; ++edge) {
            const bool isFacing = Cross(Corner(edge + 1) - Corner(edge), Corner(dent) - Corner(edge)) > 0;
            const bool isNeighbour = edge == dent + 1 || edge == dent + Count() - 2;
            if (isFacing && !isNeighbour) {
                // Halved because the dent and the edge facing it both move, and would meet in the
                // middle.
                depth = std::min(depth, DistanceToEdge(Corner(dent), Corner(edge), Corner(edge + 1)) / 2);
            }
        }
    }
    return depth;
}

Vec2 Polygon::Mitre(int index, float longest) const {
    const Vec2 corner = Corner(index);
    const Vec2 mitre = MitreBetween(Heading(Corner(index - 1), corner), Heading(corner, Corner(index + 1)));
    return mitre / std::max(1.0f, glm::length(mitre) / longest);
}

Polygon Polygon::Scaled(Vec2 scale) const {
    std::vector<Vec2> scaled = corners;
    for (Vec2& corner : scaled) {
        corner *= scale;
    }
    return Through(std::move(scaled));
}

Polygon Polygon::Tidied(float tolerance) const {
    Polygon tidy = *this;
    for (int index = 0; index < tidy.Count();) {
        const Vec2 before = tidy.Corner(index - 1);
        const Vec2 span = tidy.Corner(index + 1) - before;
        // The cross product is the corner's distance from the line times the length of the span,
        // so this compares distances without dividing.
        if (std::abs(Cross(tidy.Corner(index) - before, span)) <= tolerance * glm::length(span)) {
            tidy.corners.erase(tidy.corners.begin() + index);
            // Starts again because the removal gave other corners new neighbours. Once two corners
            // are left the span is zero and both go, so a sliver can end up empty.
            index = 0;
        } else {
            ++index;
        }
    }
    return tidy;
}

Polygon Polygon::Rounded(float radius, float maxCut) const {
    Polygon rounded;
    for (int index = 0; index < Count(); ++index) {
        const Vec2 corner = Corner(index);
        const Vec2 arriving = Heading(Corner(index - 1), corner);
        const Vec2 leaving = Heading(corner, Corner(index + 1));
        const float turn = std::atan2(Cross(arriving, leaving), glm::dot(arriving, leaving));
        // Dents have a negative turn, so they are kept as they are too.
        if (turn < SmoothTurn) {
            rounded.corners.push_back(corner);
            continue;
        }
        // Two arcs on one edge take at most 0.9 of it, so they cannot overlap.
        const float room =
            0.45f * std::min(glm::distance(Corner(index - 1), corner), glm::distance(corner, Corner(index + 1)));
        // An arc of radius r cuts r * (1 / cos(turn / 2) - 1) off the tip and uses r * tan(turn /
        // 2) of each edge. For a right angle with radius 10, `maxCut` 2 and edges of 20, the
        // limits are 10, about 4.83 and 9, so 4.83 is taken.
        const float fitted = std::min({radius, maxCut / (1 / std::cos(turn / 2) - 1), room / std::tan(turn / 2)});
        const Vec2 centre = corner - arriving * fitted * std::tan(turn / 2) + LeftOf(arriving) * fitted;
        // A tiny arc gets few steps: their directions would drown in rounding errors.
        const int steps = static_cast<int>(std::ceil(turn / SmoothTurn * std::min(1.0f, 3 * fitted / radius)));
        for (int step = 0; step <= steps; ++step) {
            const float degrees = glm::degrees(turn) * static_cast<float>(step) / static_cast<float>(steps);
            rounded.corners.push_back(Affine::From(centre, degrees) * (-LeftOf(arriving) * fitted));
        }
    }
    return rounded;
}

Polygon Polygon::Inset(float distance) const {
    // Edges move parallel to themselves, so the headings are worked out once and stay valid; only
    // the mitres change when an edge goes.
    Polygon inset = *this;
    std::vector<Vec2> headings;
    headings.reserve(Count());
    for (int index = 0; index < Count(); ++index) {
        headings.push_back(Heading(Corner(index), Corner(index + 1)));
    }
    // The corners move along their mitres until an edge shrinks to nothing; the rest go on without it.
    while (distance > 0) {
        const int count = inset.Count();
        std::vector<Vec2> mitres;
        mitres.reserve(count);
        for (int index = 0; index < count; ++index) {
            mitres.push_back(MitreBetween(headings[(index + count - 1) % count], headings[index]));
        }
        float step = distance;
        int vanishing = -1;
        // Finds the edge that vanishes first within the remaining distance. An edge 1 long between
        // two outward right angles shrinks by 2 per unit, so an inset of 0.8 stops at 0.5, drops
        // it and then covers the other 0.3. A triangle loses no edge.
        for (int edge = 0; edge < count && count > 3; ++edge) {
            const float length = glm::dot(inset.Corner(edge + 1) - inset.Corner(edge), headings[edge]);
            const float shrinking = glm::dot(mitres[edge] - mitres[(edge + 1) % count], headings[edge]);
            if (shrinking > 0 && length < shrinking * step) {
                step = std::max(length / shrinking, 0.0f);
                vanishing = edge;
            }
        }
        for (int index = 0; index < count; ++index) {
            inset.corners[index] += mitres[index] * step;
        }
        distance -= step;
        if (vanishing >= 0) {
            // The two ends of the edge have met, so one corner goes. Its heading must go with it,
            // since `headings[i]` belongs to the edge that starts at corner i.
            inset.corners.erase(inset.corners.begin() + vanishing);
            headings.erase(headings.begin() + vanishing);
        }
    }
    return inset;
}

// Cuts off one corner at a time where the triangle with its neighbours holds no other remaining
// corner. `left` holds the numbers still in play, and the result refers to `corners`. A full round
// without a cut ends the search with the triangles found so far.
std::vector<int> Polygon::Triangles() const {
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()];
        const int b = left[at];
        const int c = left[(at + 1) % left.size()];
        const auto isInTheWay = [&](int other) {
            return other != a && other != c && IsInTriangle(corners[other], corners[a], corners[b], corners[c]);
        };
        if (Cross(corners[b] - corners[a], corners[c] - corners[b]) < 0 ||
            std::any_of(left.begin(), left.end(), isInTheWay)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace VeskGame

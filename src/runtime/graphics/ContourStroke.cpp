/*
 * Turns a contour into the mesh of one line or a ring of dashes. The outline is inset to the
 * middle of the line, runs of points are cut out of that path by distance, and each run is swept
 * into a strip with round, fading ends. Distances count from the path's first corner and may reach
 * into a second lap. The mesh is built white, and `ContourPaint` tints it when it draws.
 */
#include "runtime/graphics/ContourStroke.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

using Mesh = ContourPaint::Mesh;

// Measured between the centres of the round ends, which each add half the width: at period 34 and
// width 8, a dash of 15.3 looks 23.3 long.
constexpr float DashShare = 0.45f;
constexpr float FinestLine = 2;
constexpr float LongestMitre = 1.5f;

/// The way round the path from its first corner to where it passes nearest to the point.
float DistanceAlong(const Polygon& path, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    float answer = 0;
    float walked = 0;
    for (int index = 0; index < path.Count(); ++index) {
        const Vec2 start = path.Corner(index);
        const Vec2 edge = path.Corner(index + 1) - start;
        // The lower bound on the squared length avoids 0 / 0 on an edge whose corners coincide.
        const float share = std::clamp(glm::dot(point - start, edge) / std::max(glm::dot(edge, edge), 1e-6f), 0.f, 1.f);
        if (const float distance = glm::distance(point, start + edge * share); distance < nearest) {
            nearest = distance;
            answer = walked + glm::length(edge) * share;
        }
        walked += glm::length(edge);
    }
    return answer;
}

/// The points of the path from one distance round it to a greater one, which may lie in a second lap.
std::vector<Vec2> Stretch(const Polygon& path, float from, float to) {
    std::vector<Vec2> points;
    float walked = 0;
    // Two laps suffice because `from` lies within the first lap and `to` less than one lap after
    // it.
    for (int index = 0; index < 2 * path.Count() && walked < to; ++index) {
        const float length = glm::distance(path.Corner(index), path.Corner(index + 1));
        // Each edge gives the two ends of its overlap with the range: an edge from 100 to 200
        // gives 150 and 180 for the range 150 to 180.
        for (const float distance : {std::max(from, walked), std::min(to, walked + length)}) {
            if (length > 0 && walked + length > from) {
                const Vec2 point = glm::mix(path.Corner(index), path.Corner(index + 1), (distance - walked) / length);
                // Neighbouring edges share a corner, which would come twice. Coinciding points
                // would also leave `Add` without a direction to normalize.
                if (points.empty() || glm::distance(point, points.back()) > 0.1f) {
                    points.push_back(point);
                }
            }
        }
        walked += length;
    }
    return points;
}

/// Builds a line from sections across it, each with a solid middle and two fading sides.
class LineBuilder {
public:
    // Width 8 and edge 2 give a solid half of 3 and a rim at 5, so the fade is half done at 4,
    // which is half the width.
    LineBuilder(Mesh& mesh, float width, float edge)
        : mesh(mesh), first(mesh.vertices.size()), core(std::max(width - edge, 0.0f) / 2), rim(core + edge) {}

    // Needs at least two points, which `AddLine` checks. The end points get caps instead of a
    // mitre, since a mitre there would treat the line as closed.
    void Add(const std::vector<Vec2>& points) {
        const Polygon line{points};
        const Vec2 start = glm::normalize(points[1] - points[0]);
        const Vec2 end = glm::normalize(points.back() - line.Corner(-2));
        for (const float degrees : {90.0f, 60.0f, 30.0f, 0.0f}) {
            AddCapSection(points.front(), start, degrees);
        }
        for (int index = 1; index < line.Count() - 1; ++index) {
            const Vec2 left = line.Mitre(index, LongestMitre);
            AddSection(points[index], left, -left);
        }
        for (const float degrees : {0.0f, -30.0f, -60.0f, -90.0f}) {
            AddCapSection(points.back(), end, degrees);
        }
    }

private:
    // At 90 degrees both sides point straight back and the section shrinks to the tip; at 0 they
    // stand square to the line. Negative degrees close the far end in the same way.
    void AddCapSection(Vec2 centre, Vec2 heading, float degrees) {
        const auto turned = [&](float angle) { return Affine::From(Vec2(0), angle) * heading; };
        AddSection(centre, turned(90 + degrees), turned(-90 - degrees));
    }

    void AddSection(Vec2 centre, Vec2 left, Vec2 right) {
        const int at = static_cast<int>(mesh.vertices.size());
        // Joins this section to the previous four vertices with three lanes: fade, solid, fade.
        // The first section of a line has nothing to join, and testing against `first` keeps it
        // apart from an earlier dash in the same mesh.
        for (int lane = at; lane < at + 3 && mesh.vertices.size() > first; ++lane) {
            mesh.indices.insert(mesh.indices.end(), {lane - 4, lane - 3, lane + 1, lane - 4, lane + 1, lane});
        }
        mesh.vertices.insert(mesh.vertices.end(), {{centre + left * rim, Vec2(0.5f), Color{.a = 0}},
                                                   {centre + left * core, Vec2(0.5f), Color::White()},
                                                   {centre + right * core, Vec2(0.5f), Color::White()},
                                                   {centre + right * rim, Vec2(0.5f), Color{.a = 0}}});
    }

    Mesh& mesh;
    size_t first;
    float core;
    float rim;
};

void AddLine(Mesh& mesh, const std::vector<Vec2>& points, float width, float edge) {
    if (points.size() >= 2) {
        LineBuilder(mesh, width, edge).Add(points);
    }
}

}  // namespace

REGISTER_COMPONENT(ContourStroke);

void ContourStroke::Fields(FieldList& fields) {
    ContourPaint::Fields(fields);
    fields.Add("width", width);
    fields.Add("dashPeriod", dashPeriod);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("margin", margin);
}

Mesh ContourStroke::Build(const Contour::Shape& shape, float edge) const {
    Mesh mesh;
    // What lies beyond the margin shrinks together on a body that has too little room for it.
    const float fit = std::min(1.0f, (shape.depth - margin) / (2 * (inset - margin)));
    // With depth 20, margin 4 and inset 20, `fit` is 16 / 32, so a width of 8 becomes 4 and the
    // path lies 12 pixels deep, midway between margin and depth.
    if (width * fit < FinestLine) {
        return mesh;
    }
    const Polygon path = shape.outline.Inset(margin + (inset - margin) * fit);
    const float length = path.Perimeter();
    if (from) {
        // The end points are given at scale 1 in the units of the corners, so they need the same
        // stretch as the outline.
        const float start = DistanceAlong(path, *from * shape.stretch * Contour::PixelsPerUnit);
        const float end = DistanceAlong(path, to * shape.stretch * Contour::PixelsPerUnit);
        // An end before the start means that the line passes the first corner: on a path of 400,
        // 350 to 50 becomes 350 to 450.
        AddLine(mesh, Stretch(path, start, end < start ? end + length : end), width * fit, edge);
        return mesh;
    }
    // Rounding up only ever shortens the period: a path of 400 at 34 takes 12 dashes, 33.3 apart.
    const int dashes = static_cast<int>(std::ceil(length / dashPeriod));
    const float period = length / static_cast<float>(dashes);
    for (int dash = 0; dash < dashes; ++dash) {
        const float start = period * static_cast<float>(dash);
        AddLine(mesh, Stretch(path, start, start + period * DashShare), width * fit, edge);
    }
    return mesh;
}

}  // namespace VeskGame

#include "runtime/physics/Pieces.h"

#include <algorithm>

#include "runtime/physics/Polygon.h"

namespace VeskGame {
namespace {

// Box2D wraps a polygon in a skin, and lets resting shapes sink into each other by its slop.
constexpr float Sinking = b2_linearSlop / 2;
constexpr float SkinInset = b2_polygonRadius - Sinking;

constexpr float LeastThickness = 4 * b2_polygonRadius;
constexpr float Straightness = 0.001f;
constexpr float RoundnessTolerance = 1e-3f;
constexpr int EllipseCorners = 32;

Polygon Outline(const Collider::Form& form) {
    if (form.radius <= 0) {
        return form.points;
    }
    Polygon outline;
    for (int corner = 0; corner < EllipseCorners; ++corner) {
        outline.push_back(Affine::From(Vec2(0), 360.0f * corner / EllipseCorners) * Vec2(form.radius, 0));
    }
    return outline;
}

/// Twice the area over the perimeter, which for a long strip is its width.
float Thickness(const Polygon& polygon) {
    float perimeter = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        perimeter += glm::distance(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return perimeter > 0 ? 2 * SignedArea(polygon) / perimeter : 0;
}

std::unique_ptr<b2Shape> MakeCircle(Vec2 centre, float radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBox2D(centre);
    circle->m_radius = radius + Sinking;
    return circle;
}

std::unique_ptr<b2Shape> MakePolygon(const Polygon& convex) {
    std::vector<b2Vec2> corners;
    std::ranges::transform(convex, std::back_inserter(corners), ToBox2D);
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

}  // namespace

Pieces CutIntoPieces(const Collider::Form& form, const Affine& stretch) {
    Polygon outline = Outline(form);
    for (Vec2& point : outline) {
        point = stretch * (point + form.offset);
    }
    outline = Tidied(outline, Straightness);

    Pieces pieces;
    const Vec2 scale = stretch.Scale();
    if (const float thickness = Thickness(outline); !std::isfinite(thickness) || thickness < LeastThickness) {
        return pieces;
    }
    if (form.radius > 0 && std::abs(scale.x - scale.y) < RoundnessTolerance) {
        pieces.push_back(MakeCircle(stretch * form.offset, form.radius * scale.x));
        return pieces;
    }
    for (const Polygon& convex : ConvexPieces(Inset(outline, SkinInset), b2_maxPolygonVertices)) {
        // Box2D aborts on a sliver, which the skins of its neighbours cover anyway.
        if (Thickness(convex) > b2_linearSlop / 2) {
            pieces.push_back(MakePolygon(convex));
        }
    }
    return pieces;
}

}  // namespace VeskGame

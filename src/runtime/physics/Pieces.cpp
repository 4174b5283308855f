#include "runtime/physics/Pieces.h"

#include <algorithm>

#include "runtime/physics/ConvexPieces.h"

namespace VeskGame {
namespace {

// Box2D wraps a polygon in a skin, and lets resting shapes sink into each other by its slop.
constexpr float Sinking = b2_linearSlop / 2;
constexpr float SkinInset = b2_polygonRadius - Sinking;

constexpr float LeastThickness = 4 * b2_polygonRadius;
constexpr float Straightness = 0.001f;
constexpr float RoundnessTolerance = 1e-3f;
constexpr float LongestMitre = 2;
constexpr int EllipseCorners = 32;

Polygon Outline(const Collider::Form& form, const Affine& stretch) {
    std::vector<Vec2> corners = form.radius > 0 ? Polygon::Circle(form.radius, EllipseCorners).corners : form.points;
    for (Vec2& corner : corners) {
        corner = stretch * (corner + form.offset);
    }
    return Polygon::Through(std::move(corners)).Tidied(Straightness);
}

/// Unlike a true inset this keeps every corner, and a sharp tip nearly its whole length.
Polygon WithoutSkin(const Polygon& outline) {
    Polygon core;
    for (int index = 0; index < outline.Count(); ++index) {
        core.corners.push_back(outline.Corner(index) + outline.Mitre(index, LongestMitre) * SkinInset);
    }
    return core;
}

/// Twice the area over the perimeter, which for a long strip is its width.
float Thickness(const Polygon& polygon) {
    const float perimeter = polygon.Perimeter();
    return perimeter > 0 ? 2 * polygon.Area() / perimeter : 0;
}

std::unique_ptr<b2Shape> MakeCircle(Vec2 centre, float radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBox2D(centre);
    circle->m_radius = radius + Sinking;
    return circle;
}

std::unique_ptr<b2Shape> MakePolygon(const Polygon& convex) {
    std::vector<b2Vec2> corners;
    std::ranges::transform(convex.corners, std::back_inserter(corners), ToBox2D);
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

}  // namespace

Pieces CutIntoPieces(const Collider::Form& form, const Affine& stretch) {
    const Polygon outline = Outline(form, stretch);
    Pieces pieces;
    const Vec2 scale = stretch.Scale();
    if (const float thickness = Thickness(outline); !std::isfinite(thickness) || thickness < LeastThickness) {
        return pieces;
    }
    if (form.radius > 0 && std::abs(scale.x - scale.y) < RoundnessTolerance) {
        pieces.push_back(MakeCircle(stretch * form.offset, form.radius * scale.x));
        return pieces;
    }
    for (const Polygon& convex : ConvexPieces(WithoutSkin(outline), b2_maxPolygonVertices)) {
        // Box2D aborts on a sliver, which the skins of its neighbours cover anyway.
        if (Thickness(convex) > b2_linearSlop / 2) {
            pieces.push_back(MakePolygon(convex));
        }
    }
    return pieces;
}

}  // namespace VeskGame

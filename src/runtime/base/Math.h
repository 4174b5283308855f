#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace VeskGame {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    bool operator==(const Color&) const = default;
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    /// The rectangle that holds no point, from which `Joined` builds up bounds.
    static Rect Nothing() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// The point at those shares of the width and the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Clipped(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float cosine = std::cos(glm::radians(degrees));
        const float sine = std::sin(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }

    /// The upright bounds of the transformed rectangle.
    Rect operator*(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    bool operator==(const Affine&) const = default;

    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

    /// A transform that flattens the plane has no inverse, and gives the one that maps everything to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace VeskGame

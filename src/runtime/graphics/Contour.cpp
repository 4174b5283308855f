/*
 * Stretches the corners into pixels first and rounds them afterwards, so that scaling does not
 * distort the rounding. The result is cached by its stretch. `ToWorld` divides the stretch out
 * again, because the object's transform applies it once more.
 */
#include "runtime/graphics/Contour.h"

#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

constexpr int CircleCorners = 64;
constexpr float SmallestStretch = 0.005f;
/// The share of the rounding by which a tip may fall short of its corner.
constexpr float TipCut = 0.35f;

Polygon InPixels(const std::vector<Vec2>& corners, Vec2 stretch) {
    const Polygon unit = corners.empty() ? Polygon::Circle(1, CircleCorners) : Polygon{corners};
    return unit.Scaled(stretch * Contour::PixelsPerUnit);
}

Vec2 StretchOf(const Object& object) {
    // The lower limit keeps `ToWorld` from dividing by a scale of 0.
    return glm::max(glm::abs(object.scale), SmallestStretch);
}

}  // namespace

REGISTER_COMPONENT(Contour);

void Contour::Fields(FieldList& fields) {
    fields.Add("corners", corners);
    fields.OnRead("corners", [this](const DataNode& node) {
        if (!corners.empty() && Polygon{corners}.Area() == 0) {
            node.Fail("the corners enclose no area");
        }
    });
    fields.Add("rounding", rounding);
}

const Contour::Shape& Contour::Stretched() {
    // A fresh shape has stretch 0, which `StretchOf` cannot return, so the first call builds.
    if (const Vec2 stretch = StretchOf(Owner()); stretch != shape.stretch) {
        const Polygon sharp = InPixels(corners, stretch);
        const float depth = sharp.Depth();
        // At a depth of 16 pixels, a rounding of 18 shrinks to 12.
        const float radius = std::min(rounding, depth * 0.75f);
        shape = {stretch, radius > 0 ? sharp.Rounded(radius, radius * TipCut) : sharp, depth};
    }
    return shape;
}

Rect Contour::Bounds() const {
    return corners.empty() ? Rect::Around(Vec2(0), Vec2(2 * PixelsPerUnit)) : InPixels(corners, Vec2(1)).Bounds();
}

float Contour::UnitsPerPixel() const {
    const Camera* camera = Camera::Of(Owner());
    return camera ? camera->UnitsPerPixel() : 1 / PixelsPerUnit;
}

Affine Contour::ToWorld() const {
    // At scale 2 and 0.01 units a pixel, a corner at 1 lies at pixel 200; 200 * 0.01 / 2 gives 1,
    // which the object's transform makes 2.
    return Owner().WorldTransform() * Affine::From(Vec2(0), 0, UnitsPerPixel() / StretchOf(Owner()));
}

}  // namespace VeskGame

#include "play/shapes/FaceFit.h"

#include <algorithm>
#include <array>

#include "runtime/animation/Skeleton.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

/// One way to lay out the eyes and the mouth: an animation of the face, and the ellipse that then holds it.
struct Arrangement {
    const char* animation;
    Vec2 radii;
};

struct Fit {
    const char* animation;
    Vec2 centre;
    float scale;
};

constexpr Arrangement Round{"Round", {92, 74}};
constexpr std::array Slim{Arrangement{"Wide", {160, 33}}, Arrangement{"Tall", {37, 80}}};
constexpr int ArrangementTrack = 1;
/// A slim arrangement takes over from a round face smaller than this, when it is clearly larger.
constexpr float SmallFace = 0.42f;
constexpr float ClearlyLarger = 1.4f;
constexpr float LargestSlimFace = 0.62f;
constexpr float InkWidth = 8;

/// Walks in ever shorter steps towards the place that holds the largest ellipse, and stops at one of scale `enough`.
Fit FindRoom(const Polygon& body, Vec2 start, const Arrangement& arrangement, float enough) {
    const Polygon room = body.Scaled(1.0f / arrangement.radii);
    Vec2 centre = start / arrangement.radii;
    float scale = room.Clearance(centre);
    const Polygon directions = Polygon::Circle(1, 8);
    for (Vec2 step = room.Bounds().Size() / 16.0f; scale < enough && glm::length(step) > 0.02f;) {
        const Vec2 from = centre;
        for (const Vec2 direction : directions.corners) {
            if (const float there = room.Clearance(from + direction * step); there > scale * 1.01f + 0.003f) {
                centre = from + direction * step;
                scale = there;
            }
        }
        step *= centre == from ? 0.5f : 1.0f;
    }
    return {arrangement.animation, centre * arrangement.radii, std::min(scale, enough)};
}

Fit BestFit(const Polygon& body, Vec2 start, float largest, bool canRearrange) {
    const Fit round = FindRoom(body, start, Round, largest);
    if (canRearrange && round.scale < SmallFace) {
        for (const Arrangement& arrangement : Slim) {
            const Fit slim = FindRoom(body, start, arrangement, LargestSlimFace);
            if (slim.scale > round.scale * ClearlyLarger) {
                return slim;
            }
        }
    }
    return round;
}

}  // namespace

REGISTER_COMPONENT(FaceFit);

void FaceFit::Fields(FieldList& fields) {
    fields.Add("contour", contour);
    fields.Add("start", start);
    fields.Add("smallest", smallest);
    fields.Add("largest", largest);
}

void FaceFit::OnLayout() {
    const Contour::Shape& shape = contour->Stretched();
    if (shape.stretch == fittedStretch) {
        return;
    }
    fittedStretch = shape.stretch;

    auto* face = Owner().GetComponentInChildren<Skeleton>();
    const Polygon body = shape.outline.Inset(std::min(InkWidth, shape.depth / 2));
    const Fit fit = BestFit(body, start * shape.stretch * Contour::PixelsPerUnit, largest, face != nullptr);
    Owner().position = Vec3(fit.centre / shape.stretch * contour->UnitsPerPixel(), Owner().position.z);
    Owner().scale = std::max(fit.scale, smallest) / shape.stretch;
    if (face) {
        face->SetAnimation(fit.animation, ArrangementTrack);
    }
}

}  // namespace VeskGame

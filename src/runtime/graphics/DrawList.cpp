/*
 * Collects one frame's triangles in screen pixels. For each placed component, `Place` sets the
 * transform, clip and alpha that its `OnDraw` then adds under, so the placement must be set before
 * anything is added. The adding methods all end in `AddTriangles`, which drops what cannot be
 * seen, picks a copy of the texture and appends to the last batch or opens a new one.
 */
#include "runtime/graphics/DrawList.h"

#include <algorithm>

#include "runtime/graphics/Camera.h"
#include "runtime/scene/Guarded.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

// Linear filtering stays clean up to about this many texels a pixel, and the larger copy is the sharper one.
constexpr float MostTexelsPerPixel = 1.6f;

std::array<DrawList::Vertex, 4> Quad(const Rect& where, const Rect& part, Color color) {
    const auto corner = [&](Vec2 share) { return DrawList::Vertex{where.At(share), part.At(share), color}; };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

// Adding a half rounds to the nearest step, so 0.5 becomes 128; clamping first keeps tints above 1
// from wrapping round.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

DrawList DrawList::OfStage() {
    DrawList list;
    for (const PlacedComponent& placed : PlaceAll()) {
        if (placed.placement.alpha > 0) {
            list.Place(placed.placement);
            Guarded(*placed.component, "OnDraw", [&] { placed.component->OnDraw(list); });
        }
    }
    return list;
}

void DrawList::Place(const Placement& next) {
    // The camera's transform is worked out again only when the camera changes. Without a camera,
    // `toWorld` leads straight to screen pixels.
    if (next.camera != placement.camera) {
        worldToScreen = next.camera ? next.camera->WorldToScreen() : Affine();
    }
    placement = next;
    toScreen = worldToScreen * placement.toWorld;
}

float DrawList::UnitsPerPixel() const {
    return placement.camera ? placement.camera->UnitsPerPixel() : Screen::Size().x / Screen::CanvasWidth;
}

void DrawList::AddImage(const Image& image, const Rect& where, Color color, const Affine& local) {
    auto corners = Quad(where, {Vec2(0), Vec2(1)}, color);
    for (Vertex& corner : corners) {
        corner.position = local * corner.position;
    }
    // An image 200 wide drawn over 100 units gives 0.5 a pixel. Where the axes differ, the larger
    // value wins and favours the sharper copy.
    const Vec2 pixelSize = glm::abs(where.Size()) / image.size * local.Scale();
    AddTriangles(image, corners, QuadIndices, std::max(pixelSize.x, pixelSize.y));
}

void DrawList::AddPart(const Image& image, const Rect& where, const Rect& part, Color color, float pixelSize) {
    if (!where.IsEmpty()) {
        AddTriangles(image, Quad(where, part, color), QuadIndices, pixelSize);
    }
}

void DrawList::AddTriangles(const Image& image, std::span<const Vertex> vertices, std::span<const int> indices,
                            float pixelSize) {
    Rect bounds = Rect::Nothing();
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Joined({vertex.position, vertex.position});
    }
    // Tested before `BatchFor`, so that hidden triangles never split a batch.
    if (indices.empty() || !Shows(bounds)) {
        return;
    }

    Batch& batch = BatchFor(image, pixelSize);
    // The caller's indices start at 0, but the batch may already hold vertices of other images.
    const int first = static_cast<int>(batch.vertices.size());
    for (const int index : indices) {
        batch.indices.push_back(first + index);
    }
    const float screenHeight = Screen::Size().y;
    for (const auto& [position, share, color] : vertices) {
        const Vec2 point = toScreen * position;
        // Both vertical axes flip here: positions and shares come in from the bottom, and the
        // batch counts from the top.
        batch.vertices.push_back({{point.x, screenHeight - point.y},
                                  {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * placement.alpha)},
                                  image.region.At({share.x, 1 - share.y})});
    }
}

DrawList::Batch& DrawList::BatchFor(const Image& image, float pixelSize) {
    const Vec2 scale = toScreen.Scale();
    // With density 2 and half a screen pixel for each canvas pixel, there are 4 texels a pixel;
    // halving to 2 and then 1 chooses level 2, if the page has that many.
    float texelsPerPixel = image.page->density / (pixelSize * std::max(scale.x, scale.y));
    int level = 0;
    for (; texelsPerPixel > MostTexelsPerPixel && level + 1 < image.page->levels; ++level) {
        texelsPerPixel /= 2;
    }
    // Only the last batch is compared, because joining an earlier one would change what covers
    // what: pages A, B, A make three batches. The reference returned holds only until the next
    // batch is added.
    if (batches.empty() || batches.back().page != image.page || batches.back().level != level ||
        batches.back().clip != placement.clip) {
        batches.push_back({image.page, level, placement.clip});
    }
    return batches.back();
}

}  // namespace VeskGame

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/graphics/Image.h"
#include "runtime/graphics/Placement.h"

namespace VeskGame {

/// The triangles of one frame, in batches that share a texture. Components add to it in their object's own space.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        /// Shares of the image from its bottom left.
        Vec2 share;
        Color color;
    };

    /// Pixels from the screen's top left, and shares of the page.
    struct ScreenVertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 share;
    };

    struct Batch {
        std::shared_ptr<const Page> page;
        int level;
        Rect clip;
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
    };

    /// Draws everything that the cameras show.
    static DrawList OfStage();

    /// The whole image over a rectangle, which `local` may move and turn.
    void AddImage(const Image& image, const Rect& where, Color color = {}, const Affine& local = {});
    /// A part of the image, given as shares from its bottom left. `pixelSize` is the length that one of the image's
    /// canvas pixels takes, which chooses among its smaller copies.
    void AddPart(const Image& image, const Rect& where, const Rect& part, Color color, float pixelSize);
    void AddTriangles(const Image& image, std::span<const Vertex> vertices, std::span<const int> indices,
                      float pixelSize);

    /// The placement of what is added next.
    void Place(const Placement& next);
    const Affine& ToScreen() const { return toScreen; }
    /// False when all of the rectangle is clipped away or off the screen.
    bool Shows(const Rect& where) const { return !(toScreen * where).Clipped(placement.clip).IsEmpty(); }
    /// The length of one canvas pixel under the present camera.
    float UnitsPerPixel() const;

    const std::vector<Batch>& Batches() const { return batches; }

private:
    Batch& BatchFor(const Image& image, float pixelSize);

    Placement placement;
    Affine worldToScreen;
    Affine toScreen;
    std::vector<Batch> batches;
};

}  // namespace VeskGame

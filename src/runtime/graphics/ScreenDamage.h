#pragma once

#include <vector>

#include "runtime/graphics/DrawList.h"

namespace VeskGame {

/// A rectangle of whole pixels, measured from the top left of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(width) * height; }
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
    /// Empty when they do not overlap.
    PixelRect Intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both.
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// The parts of the screen where a frame differs from the one before, so that only they are drawn again. Drawing
/// costs by the pixel, and most of a screen that nobody touches stands still from one frame to the next.
class ScreenDamage {
public:
    /// Areas of the screen, apart from one another, outside which the two lists draw the same pixels. None when they
    /// draw the same frame; the whole screen when most of it changed.
    static std::vector<PixelRect> Between(const DrawList& before, const DrawList& after, const PixelRect& screen);

    /// The batch's clip on a screen of that height.
    static PixelRect ClipOf(const DrawList::Batch& batch, int screenHeight);
    /// The pixels that the batch may touch, within its clip.
    static PixelRect BoundsOf(const DrawList::Batch& batch, int screenHeight);
};

}  // namespace VeskGame

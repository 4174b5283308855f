#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Files.h"
#include "runtime/base/Math.h"

namespace VeskGame {

class Object;
struct DataNode;

/// Rows from the top, four bytes a pixel: red, green, blue and straight opacity.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Empty, after a line in the log, when the file cannot be decoded.
    static Pixels Load(const Path& path);
    [[nodiscard]] bool SavePng(const Path& path) const;
};

/// A sheet of pixels that is made only when it is first drawn. Each further level is half the size of the one before.
struct Page {
    std::function<Pixels(int level)> load;
    int levels = 1;
    /// Pixels of level 0 to one canvas pixel.
    float density = 1;
};

/// Something to draw: a region of a page.
struct Image {
    /// The widths of the borders that keep their size when the image is stretched, in canvas pixels.
    struct Slice {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static std::shared_ptr<const Image> FromPixels(Pixels pixels);

    bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }

    std::string name;
    std::shared_ptr<const Page> page;
    /// In canvas pixels.
    Vec2 size{0};
    /// As shares of the page from its top left.
    Rect region{{0, 0}, {1, 1}};
    Slice slice;
};

using ImagePtr = std::shared_ptr<const Image>;

/// The images baked from content/art.
namespace Images {

/// Null for an unknown name.
ImagePtr Find(const std::string& name);
/// The image that a content file names, which must exist.
ImagePtr Read(const DataNode& node);
/// A plain white image, for filling areas with a colour.
const ImagePtr& White();
/// Reads the list of images, so that the first look-up finds it ready, and leaves any fault for that look-up to report.
/// It may run on another thread, for as long as nothing else looks up images.
void ReadAhead();

}  // namespace Images

void ReadField(const DataNode& node, Object& owner, ImagePtr& value);

}  // namespace VeskGame

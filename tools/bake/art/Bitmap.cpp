/*
 * Holds the pixels that images are drawn into, and prepares them for use as a texture.
 * PasteExtruded copies an image into its cell on a page, Halved makes the next smaller level, and
 * ToPng turns the premultiplied pixels into straight ones and encodes them. Halving has to work on
 * the premultiplied form, where a clear pixel adds no colour to the mean.
 */
#include "bake/art/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace VeskGame::Bake {
namespace {

constexpr int AlphaShift = 24;
constexpr int ColourShifts[] = {16, 8, 0};

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFU;
}

std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t average = 0;
    for (int shift = 0; shift <= AlphaShift; shift += 8) {
        // Adding 2 before the division rounds to the nearest value: 255, 255, 0 and 0 give 512 / 4
        // = 128. The result never passes 255, so no channel spills into the next.
        average |= (Channel(a, shift) + Channel(b, shift) + Channel(c, shift) + Channel(d, shift) + 2) / 4 << shift;
    }
    return average;
}

std::uint8_t StraightChannel(std::uint32_t pixel, int shift) {
    const std::uint32_t alpha = Channel(pixel, AlphaShift);
    // Undoes the premultiplication with rounding: a channel of 64 under alpha 128 gives (64 * 255
    // + 64) / 128 = 128. Alpha 0 would divide by zero, and the minimum catches a colour brighter
    // than its alpha allows.
    return alpha == 0 ? 0 : std::min(255U, (Channel(pixel, shift) * 255 + alpha / 2) / alpha);
}

std::string EncodePng(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the size. The write below puts the real length in its place, and
    // the string is then cut to it.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(length, '\0');
    if (png_image_write_to_memory(&image, png.data(), &length, 0, rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    png.resize(length);
    return png;
}

}  // namespace

// The pixels start as 0, which is fully clear.
Bitmap::Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

void Bitmap::PasteExtruded(const Bitmap& image, glm::ivec2 cellCorner, glm::ivec2 cellSize, int padding) {
    for (int y = 0; y < cellSize.y; ++y) {
        // Clamping repeats the edges. With a padding of 8 and an image 10 high, cell rows 0 to 8
        // take image row 0, and rows from 17 on take row 9. The cell must lie wholly inside this
        // bitmap, as At checks no bounds.
        const int row = std::clamp(y - padding, 0, image.size.y - 1);
        for (int x = 0; x < cellSize.x; ++x) {
            At(cellCorner.x + x, cellCorner.y + y) = image.At(std::clamp(x - padding, 0, image.size.x - 1), row);
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(size / 2);
    // An odd last row or column is left out, just as the halved size rounds down: 5 pixels become
    // 2.
    for (int y = 0; y + 1 < size.y; y += 2) {
        for (int x = 0; x + 1 < size.x; x += 2) {
            half.At(x / 2, y / 2) = Average(At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1));
        }
    }
    return half;
}

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> rgba(pixels.size() * 4);
    std::uint8_t* next = rgba.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t alpha = Channel(At(x, y), AlphaShift);
            // Only the colour is borrowed. The pixel's own alpha of 0 is what gets written, so it
            // stays clear.
            const std::uint32_t colour = alpha == 0 ? MostOpaqueAround(x, y) : At(x, y);
            for (const int shift : ColourShifts) {
                *next++ = StraightChannel(colour, shift);
            }
            *next++ = alpha;
        }
    }
    return EncodePng(rgba, size);
}

// The ranges are cut at the edges of the bitmap. A result of 0 means that the neighbours are clear
// too, and the colour then comes out black.
std::uint32_t Bitmap::MostOpaqueAround(int x, int y) const {
    std::uint32_t best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.y - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.x - 1); ++column) {
            // Alpha is the top byte, so it decides the comparison.
            best = std::max(best, At(column, row));
        }
    }
    return best;
}

}  // namespace VeskGame::Bake

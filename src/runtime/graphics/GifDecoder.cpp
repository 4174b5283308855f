/*
 * Decodes a GIF into full-size RGBA frames with their durations. One decoder walks forward through
 * the bytes: the header sets up the canvas, an extension may leave settings for the next image,
 * and each image is expanded, painted over a copy of the canvas and stored as a frame. The canvas
 * carries the picture from frame to frame, as the disposal setting decides. A fault anywhere
 * throws `std::out_of_range`, which ends in an empty result, never in part of the frames.
 */
#include "runtime/graphics/GifDecoder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

namespace VeskGame {
namespace {

// A few bytes can describe gigabytes of frames.
constexpr size_t MaxSide = 2048;
constexpr size_t MaxFrames = 1000;
// Some 16.8 million pixels, or 64 MiB at four bytes each: a canvas of 512 by 512 may have 64
// frames.
constexpr size_t MaxPixelsOfAllFrames = 16 << 20;

/// Every fault of the file ends the decoding in the same way as a read past its end.
void Require(bool isSound) {
    if (!isSound) {
        throw std::out_of_range("a damaged GIF");
    }
}

/// Reads a number of bits, from the lowest bit of each byte up.
unsigned ReadBits(std::string_view bytes, size_t& position, unsigned width) {
    unsigned value = 0;
    for (unsigned bit = 0; bit < width; ++bit, ++position) {
        // A code may straddle bytes; `at` throws once the data runs out.
        value |= (static_cast<unsigned char>(bytes.at(position / 8)) >> position % 8 & 1u) << bit;
    }
    return value;
}

/// Undoes the LZW coding, to that many palette indices.
std::string Expand(std::string_view data, unsigned indexBits, size_t count) {
    // Each learnt code stands for a stretch of what has been put out already.
    struct Run {
        size_t start = 0;
        size_t length = 0;
    };
    constexpr size_t CodeCount = 4096;
    Require(indexBits >= 2 && indexBits <= 8);
    const size_t clearCode = size_t{1} << indexBits;
    // The code between these two is the format's end code. Reaching it before `count` indices are
    // out fails the check below.
    const size_t firstLearnt = clearCode + 2;

    std::vector<Run> learnt;
    Run previous;
    std::string indices;
    for (size_t position = 0; indices.size() < count;) {
        const size_t nextCode = firstLearnt + learnt.size();
        // Codes widen as the table grows: 3 bits while `nextCode` is 7, 4 bits from 8 on. The cap
        // holds them at 12 bits once the table is full.
        const size_t code = ReadBits(data, position, std::bit_width(std::min(nextCode, CodeCount - 1)));
        if (code == clearCode) {
            learnt.clear();
            // Length 0 marks that no run precedes the next code, so that code teaches nothing.
            previous = {};
            continue;
        }
        if (previous.length > 0 && nextCode < CodeCount) {
            // The new run is the previous one plus the first index about to be put out. As output
            // is contiguous, one more in length covers it.
            learnt.push_back({previous.start, previous.length + 1});
        }
        previous.start = indices.size();
        if (code < clearCode) {
            indices += static_cast<char>(code);
        } else {
            Require(code >= firstLearnt);
            const Run run = learnt.at(code - firstLearnt);
            for (size_t offset = 0; offset < run.length; ++offset) {
                // Copied one by one because a run may reach into what is being written: after a
                // single index at 0, the run {0, 2} reads index 0 and then the copy just made of
                // it.
                indices += indices.at(run.start + offset);
            }
        }
        previous.length = indices.size() - previous.start;
    }
    // The last run may overshoot `count`; the caller reads only as many as the image has pixels.
    return indices;
}

/// The rows of an image in the order in which they are stored.
std::vector<size_t> RowOrder(size_t height, bool isInterlaced) {
    using Passes = std::vector<std::pair<size_t, size_t>>;
    std::vector<size_t> rows;
    // Eight interlaced rows come as 0, 4, 2, 6, 1, 3, 5, 7.
    for (const auto& [first, step] : isInterlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (size_t row = first; row < height; row += step) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// Walks over the blocks of a file, and paints each image over what the last one left.
class Decoder {
public:
    // Holds only a view, so the bytes must outlive the decoder.
    explicit Decoder(std::string_view bytes) : rest(bytes) {}

    std::vector<GifFrame> Run() {
        ReadHeader();
        for (size_t kind = Byte(); kind != ';'; kind = Byte()) {
            if (kind == ',') {
                ReadImage();
            } else {
                Require(kind == '!');
                ReadExtension();
            }
        }
        return std::move(frames);
    }

private:
    // Other values that the three bits can hold match neither `Clear` nor `Restore`, and so act as
    // `Keep`.
    enum class Disposal { Keep, Clear = 2, Restore = 3 };

    /// What an extension says about the image that follows it.
    struct Control {
        Disposal disposal = Disposal::Keep;
        size_t hundredths = 0;
        int clearIndex = -1;
    };

    void ReadHeader() {
        Require(Take(6).starts_with("GIF"));
        width = Word();
        height = Word();
        Require(width * height > 0 && std::max(width, height) <= MaxSide);
        // The zeros make the canvas start out transparent.
        canvas.resize(width * height * 4);
        const size_t flags = Byte();
        Take(2);
        sharedPalette = Palette(flags);
    }

    void ReadExtension() {
        constexpr size_t ControlLabel = 0xF9;
        const size_t label = Byte();
        const std::string data = Blocks();
        if (label == ControlLabel) {
            // A second decoder reads the fields out of the joined blocks, so data that is too
            // short throws like any other fault.
            Decoder fields(data);
            const size_t flags = fields.Byte();
            control = {static_cast<Disposal>(flags >> 2 & 7), fields.Word()};
            control.clearIndex = flags & 1 ? static_cast<int>(fields.Byte()) : -1;
        }
    }

    void ReadImage() {
        // Braces fix the order of evaluation from left to right, so x is read before y.
        const glm::uvec2 corner{Word(), Word()};
        const glm::uvec2 size{Word(), Word()};
        Require(corner.x + size.x <= width && corner.y + size.y <= height);
        // Checked before anything is expanded or copied for the frame.
        Require(frames.size() < MaxFrames && (frames.size() + 1) * width * height <= MaxPixelsOfAllFrames);
        const size_t flags = Byte();
        const std::string_view ownPalette = Palette(flags);
        const auto indexBits = static_cast<unsigned>(Byte());
        const std::string indices = Expand(Blocks(), indexBits, size.x * size.y);

        std::vector<std::uint8_t> painted = canvas;
        size_t next = 0;
        for (const size_t row : RowOrder(size.y, flags & 0x40)) {
            const size_t start = ((corner.y + row) * width + corner.x) * 4;
            for (size_t column = 0; column < size.x; ++column) {
                Paint(&painted[start + column * 4], ownPalette.empty() ? sharedPalette : ownPalette, indices[next++]);
            }
        }
        AddFrame(std::move(painted), corner, size);
    }

    void Paint(std::uint8_t* pixel, std::string_view palette, unsigned char index) const {
        // A `clearIndex` of -1 matches no index. Skipped pixels keep what the canvas showed.
        if (index != control.clearIndex) {
            Require(index < palette.size() / 3);
            std::ranges::copy(palette.substr(index * 3, 3), pixel);
            pixel[3] = 0xFF;
        }
    }

    void AddFrame(std::vector<std::uint8_t> painted, glm::uvec2 corner, glm::uvec2 size) {
        // Under `Restore` the canvas stays as it was before this image. The copy must come before
        // `painted` is moved into the frame.
        if (control.disposal != Disposal::Restore) {
            canvas = painted;
        }
        // Clears only the image's own rectangle, and only for the frames to come; this frame keeps
        // its pixels.
        for (size_t row = 0; control.disposal == Disposal::Clear && row < size.y; ++row) {
            std::fill_n(canvas.data() + ((corner.y + row) * width + corner.x) * 4, size.x * 4, 0);
        }
        // Files that ask for next to no delay were made for players that take it as a tenth of a second.
        const float seconds = control.hundredths < 2 ? 0.1f : static_cast<float>(control.hundredths) / 100;
        frames.push_back({{static_cast<int>(width), static_cast<int>(height), std::move(painted)}, seconds});
        // The settings count for one image only.
        control = {};
    }

    // `substr` throws when fewer than `count` bytes are left, which is the bounds check for every
    // read.
    std::string_view Take(size_t count) { return std::exchange(rest, rest.substr(count)).substr(0, count); }
    size_t Byte() { return static_cast<unsigned char>(Take(1).front()); }
    size_t Word() {
        // Read in a statement of its own, because the operands of `|` have no fixed order. The
        // bytes 0x34 0x12 give 0x1234.
        const size_t low = Byte();
        return low | Byte() << 8;
    }
    // The low three bits give the size: 7 means 6 << 7 = 768 bytes, or 256 colours of three bytes.
    // Without the top bit the palette is empty.
    std::string_view Palette(size_t flags) { return Take(flags & 0x80 ? size_t{6} << (flags & 7) : 0); }
    std::string Blocks() {
        std::string data;
        // A block of length 0 ends the chain.
        while (const size_t length = Byte()) {
            data += Take(length);
        }
        return data;
    }

    std::string_view rest;
    size_t width = 0;
    size_t height = 0;
    std::string_view sharedPalette;
    Control control;
    std::vector<std::uint8_t> canvas;
    std::vector<GifFrame> frames;
};

}  // namespace

std::vector<GifFrame> DecodeGif(std::string_view bytes) {
    try {
        return Decoder(bytes).Run();
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace VeskGame

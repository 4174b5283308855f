/*
 * Turns a row of bitmaps into the bytes of an animated GIF. One Palette is built from all the
 * frames first, and Compress then looks up each pixel in it and packs LZW codes through a
 * BitStream. WriteGif puts the header, the shared colour table and the frames together in the
 * order the format demands. It needs at least one frame, and each frame must have the size of the
 * first.
 */
#include "bake/server/GifWriter.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace VeskGame::Bake {
namespace {

using namespace std::string_view_literals;

constexpr int PaletteSize = 256;
constexpr unsigned ClearCode = PaletteSize;
constexpr unsigned EndCode = PaletteSize + 1;
constexpr unsigned LastCode = 4095;

// The top byte of a pixel plays no part in its colour.
glm::vec3 ChannelsOf(std::uint32_t pixel) {
    return {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
}

/// The colours of a GIF, and which of them stands for each colour of the frames.
class Palette {
public:
    /// Keeps adding the colour that is served worst so far, by how far off it is and how often it is seen.
    explicit Palette(std::span<const Bitmap> frames) {
        for (const Bitmap& frame : frames) {
            for (int index = 0; index < frame.size.x * frame.size.y; ++index) {
                ++uses[frame.At(index % frame.size.x, index / frame.size.x)].count;
            }
        }
        for (int index = 0; index < PaletteSize; ++index) {
            // A colour seen 100 times at distance 10 scores 100, while one seen 25 times at
            // distance 30 scores 150 and is added first. Once each colour has an exact match all
            // scores are 0, and the first entry is repeated until the table has its full 256
            // colours.
            const auto error = [](const auto& use) { return use.second.distance * std::sqrt(use.second.count); };
            Add(ChannelsOf(std::ranges::max_element(uses, {}, error)->first), static_cast<std::uint8_t>(index));
        }
    }

    std::uint8_t IndexOf(std::uint32_t pixel) const { return uses.at(pixel).index; }

    std::string table;

private:
    struct Use {
        int count = 0;
        // Larger than any distance between two colours, which is at most about 442. The first
        // colour added is therefore the most used one, and it serves all the others until better
        // ones come.
        float distance = 1000;
        std::uint8_t index = 0;
    };

    void Add(glm::vec3 colour, std::uint8_t index) {
        for (const float channel : {colour.r, colour.g, colour.b}) {
            table += static_cast<char>(static_cast<int>(channel));
        }
        for (auto& [pixel, use] : uses) {
            // The strict comparison keeps the earlier index on a tie, so repeated table entries
            // never take over a colour.
            if (const float distance = glm::distance(ChannelsOf(pixel), colour); distance < use.distance) {
                use = {use.count, distance, index};
            }
        }
    }

    // The order of the map settles equal scores in favour of the lowest pixel value, so the same
    // frames give the same palette.
    std::map<std::uint32_t, Use> uses;
};

/// Codes of any width, packed into bytes from the lowest bit up.
struct BitStream {
    // Putting 256 with width 9 makes the bytes 00 01, and the next code starts at the second bit
    // of the second byte.
    void Put(unsigned code, unsigned width) {
        for (unsigned bit = 0; bit < width; ++bit, ++length) {
            bytes.resize(length / 8 + 1);
            bytes.back() = static_cast<char>(bytes.back() | ((code >> bit) & 1) << (length % 8));
        }
    }

    std::string bytes;
    size_t length = 0;
};

/// The frame's palette indices in the format's LZW coding.
std::string Compress(const Bitmap& frame, const Palette& palette) {
    BitStream stream;
    std::unordered_map<unsigned, unsigned> codeOfRun;
    // Codes are numbered without gaps after EndCode, so the size of the map gives the newest one:
    // 257 when it is empty, 258 after the first run. The width follows from it, 9 bits up to 511
    // and 10 from 512, in step with what a reader works out for itself.
    const auto newestCode = [&] { return EndCode + static_cast<unsigned>(codeOfRun.size()); };
    const auto put = [&](unsigned code) { stream.Put(code, std::bit_width(newestCode())); };

    put(ClearCode);
    unsigned run = palette.IndexOf(frame.At(0, 0));
    for (int index = 1; index < frame.size.x * frame.size.y; ++index) {
        const unsigned next = palette.IndexOf(frame.At(index % frame.size.x, index / frame.size.x));
        // A run's code stays below 4096 and a palette index below 256, so each pair has a key of
        // its own.
        const unsigned longerRun = run << 8 | next;
        if (const auto known = codeOfRun.find(longerRun); known != codeOfRun.end()) {
            run = known->second;
            continue;
        }
        put(run);
        codeOfRun.emplace(longerRun, newestCode() + 1);
        if (newestCode() == LastCode) {
            // The clear code must go out before the map is emptied, since the reader still expects
            // 12 bits here. Codes after it are 9 bits wide again.
            put(ClearCode);
            codeOfRun.clear();
        }
        run = next;
    }
    put(run);
    // A reader adds a code for the last run too, which can widen the one after it.
    stream.Put(EndCode, std::bit_width(newestCode() + 1));
    return stream.bytes;
}

// Low byte first, as GIF stores its numbers: 300 becomes 2C 01. The value must lie between 0 and
// 65535.
std::string Word(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Each block is led by its length, and a length of zero ends the data. 600 bytes become blocks of
// 255, 255 and 90.
std::string InBlocks(std::string_view bytes) {
    std::string blocks;
    for (size_t start = 0; start < bytes.size(); start += 255) {
        const std::string_view block = bytes.substr(start, 255);
        blocks += static_cast<char>(block.size());
        blocks += block;
    }
    return blocks + '\0';
}

}  // namespace

std::string WriteGif(std::span<const Bitmap> frames, int hundredthsPerFrame) {
    // The sv suffix keeps the zero bytes inside these literals, where a plain C string would stop
    // at the first.
    constexpr auto FullPaletteFollows = "\xF7\0\0"sv;
    constexpr auto LoopForever = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0"sv;
    constexpr auto FrameControl = "\x21\xF9\x04\x04"sv;
    constexpr auto NoClearColourThenImageAtOrigin = "\0\0\x2C\0\0\0\0"sv;
    constexpr auto SharedPaletteOfEightBits = "\0\x08"sv;

    const Palette palette(frames);
    const std::string size = Word(frames.front().size.x) + Word(frames.front().size.y);
    std::string gif = "GIF89a" + size;
    gif.append(FullPaletteFollows).append(palette.table).append(LoopForever);
    for (const Bitmap& frame : frames) {
        gif.append(FrameControl).append(Word(hundredthsPerFrame)).append(NoClearColourThenImageAtOrigin);
        gif.append(size).append(SharedPaletteOfEightBits).append(InBlocks(Compress(frame, palette)));
    }
    return gif + ';';
}

}  // namespace VeskGame::Bake

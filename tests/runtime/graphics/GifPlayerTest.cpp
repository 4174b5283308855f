/*
 * Pictures written by the bake's GIF writer are played back and compared pixel by pixel, which
 * checks writer and decoder against each other. A file written by hand covers patches and clear
 * colours. The fixture builds two frames and their file for each test, and Play stores the bytes
 * in the data folder and starts a player on them.
 */
#include "bake/server/GifWriter.h"
#include "runtime/graphics/GifDecoder.h"
#include "runtime/graphics/GifPlayer.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using namespace std::string_view_literals;

class Gif : public EmptyScene {
protected:
    /// Noise, in which the writer's dictionary of runs fills up and starts over.
    static Bake::Bitmap Frame(std::uint32_t seed) {
        Bake::Bitmap frame({120, 90});
        for (int index = 0; index < 120 * 90; ++index) {
            seed = seed * 1664525 + 1013904223;
            // Seven bits of the seed give at most 128 shades of red, which fit the 256 colours of
            // a GIF, so the comparison can be exact. The other channels stay 0.
            frame.At(index % 120, index / 120) = 0xFF000000 | (seed >> 25) << 16;
        }
        return frame;
    }

    bool Play(const std::string& bytes) {
        Object& object = AddUi("{name: Picture, Texture: {}, GifPlayer: {}}");
        GifPlayer& player = *object.GetComponent<GifPlayer>();
        sprite = player.target = object.GetComponent<Sprite>();
        // The result is false if either the writing or the playing fails, so a test that expects a
        // refusal relies on the data folder being writable.
        return Files::Write(dataFolder.path / "gif", bytes) && player.Play(dataFolder.path / "gif");
    }

    bool Shows(const Bake::Bitmap& frame) const {
        const Pixels shown = sprite->image->page->load(0);
        for (int index = 0; index < 120 * 90; ++index) {
            // Red is the third byte from the bottom in the bitmap's number but the first of four
            // in the page's pixels.
            if (shown.rgba.at(index * 4) != (frame.At(index % 120, index / 120) >> 16 & 0xFF)) {
                return false;
            }
        }
        return true;
    }

    const std::vector<Bake::Bitmap> frames = {Frame(1), Frame(2)};
    // Built from frames, which must therefore be declared before it. GIF delays count hundredths
    // of a second, so 50 shows each frame for 0.5 s.
    const std::string gif = Bake::WriteGif(frames, 50);
    Ref<Sprite> sprite;
};

TEST_F(Gif, WhatTheBakeWritesPlaysInALoop) {
    ASSERT_TRUE(Play(gif));
    // The readings at 0.4, 0.6 and 1.1 s fall in the first frame, the second, and the first again.
    RunFor(0.4s);
    EXPECT_TRUE(Shows(frames[0]));
    RunFor(0.2s);
    EXPECT_TRUE(Shows(frames[1]));
    RunFor(0.5s);
    EXPECT_TRUE(Shows(frames[0]));
}

TEST_F(Gif, ABrokenOrEnormousFileIsRefused) {
    // Width and height are the four bytes from offset 6 on, low byte first, so both become 4112.
    const std::string enormous = std::string(gif).replace(6, 4, "\x10\x10\x10\x10");
    const std::string damaged = std::string(gif).replace(900, 8, 8, '\xFF');
    for (const std::string& bytes : {std::string(), std::string("<html>no</html>"), "PNG" + gif.substr(3),
                                     gif.substr(0, gif.size() - 100), enormous, damaged}) {
        EXPECT_FALSE(Play(bytes)) << bytes.size();
        // A refused file must not leave a picture behind, not even its first frame.
        EXPECT_FALSE(sprite->image);
    }
}

TEST(GifDecoder, PaintsAPatchWithAClearColourOverTheLastFrameAndCanClearItAgain) {
    const auto file =
        "GIF89a\3\0\1\0\x80\0\0"
        "\x10\0\0\x20\0\0"                       // 3 x 1, with a dark and a light red
        ",\0\0\0\0\3\0\1\0\0\2\2\x84\x0B\0"      // three dark pixels
        "!\xF9\4\x09\5\0\0\0"                    // dark is clear; 0.05 s; then clear the patch
        ",\1\0\0\0\2\0\1\0\0\2\2\x44\x0A\0"      // a patch of dark and light, at 1
        ",\0\0\0\0\1\0\1\0\0\2\2\x4C\x01\0;"sv;  // one light pixel, at 0
    std::vector<std::array<int, 3>> reds;
    for (const GifFrame& frame : DecodeGif(file)) {
        reds.push_back({frame.pixels.rgba[0], frame.pixels.rgba[4], frame.pixels.rgba[8]});
    }
    // Dark is 16 and light is 32. The clear pixel of the patch lets the 16 beneath it show; once
    // the patch is cleared, its two pixels read 0, and the last frame changes the first pixel
    // alone.
    EXPECT_THAT(reds, testing::ElementsAre(std::array{16, 16, 16}, std::array{16, 16, 32}, std::array{32, 0, 0}));
}

}  // namespace
}  // namespace VeskGame

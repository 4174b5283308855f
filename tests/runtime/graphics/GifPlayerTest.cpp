#include "bake/server/GifWriter.h"
#include "runtime/graphics/GifPlayer.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Gif : public EmptyScene {
protected:
    /// Noise, in which the writer's dictionary of runs fills up and starts over.
    static Bake::Bitmap Frame(std::uint32_t seed) {
        Bake::Bitmap frame({120, 90});
        for (int index = 0; index < 120 * 90; ++index) {
            seed = seed * 1664525 + 1013904223;
            frame.At(index % 120, index / 120) = 0xFF000000 | (seed >> 25) << 16;
        }
        return frame;
    }

    bool Play(const std::string& bytes) {
        Object& object = AddUi("{name: Picture, Texture: {}, GifPlayer: {}}");
        GifPlayer& player = *object.GetComponent<GifPlayer>();
        sprite = player.target = object.GetComponent<Sprite>();
        return Files::Write(dataFolder.path / "gif", bytes) && player.Play(dataFolder.path / "gif");
    }

    bool Shows(const Bake::Bitmap& frame) const {
        const Pixels shown = sprite->image->page->load(0);
        for (int index = 0; index < 120 * 90; ++index) {
            if (shown.rgba.at(index * 4) != (frame.At(index % 120, index / 120) >> 16 & 0xFF)) {
                return false;
            }
        }
        return true;
    }

    const std::vector<Bake::Bitmap> frames = {Frame(1), Frame(2)};
    const std::string gif = Bake::WriteGif(frames, 50);
    Ref<Sprite> sprite;
};

TEST_F(Gif, WhatTheBakeWritesPlaysInALoop) {
    ASSERT_TRUE(Play(gif));
    RunFor(0.4s);
    EXPECT_TRUE(Shows(frames[0]));
    RunFor(0.2s);
    EXPECT_TRUE(Shows(frames[1]));
    RunFor(0.5s);
    EXPECT_TRUE(Shows(frames[0]));
}

TEST_F(Gif, ABrokenOrEnormousFileIsRefused) {
    std::string enormous = gif;
    const std::string frameSize("\x2C\0\0\0\0\x78\0\x5A\0", 9);
    enormous.replace(enormous.find(frameSize) + 5, 4, "\x10\x10\x10\x10");
    for (const std::string& bytes : {std::string(), std::string("<html>no</html>"), "PNG" + gif.substr(3),
                                     gif.substr(0, gif.size() - 100), enormous}) {
        EXPECT_FALSE(Play(bytes)) << bytes.size();
        EXPECT_FALSE(sprite->image);
    }
}

}  // namespace
}  // namespace VeskGame

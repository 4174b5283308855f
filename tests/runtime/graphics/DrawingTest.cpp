/*
 * Scenes of plain coloured rectangles are drawn into a small picture, and single points of it are
 * compared with the colour that should lie on top. Batches and mip levels are read from the draw
 * list instead, and layout from the objects after a frame. Canvas points have their origin in the
 * middle and y upwards; 100 of them make one world unit.
 */
#include <set>

#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/system/Screen.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Drawing : public EmptyScene {
protected:
    /// The colour that is drawn at a point of the canvas, as "RRGGBB".
    static std::string ColourAt(Vec2 point) {
        const Pixels pixels = Application::Current().Capture({108, 192});
        // The canvas of 1080 x 1920 is captured at a tenth of its size, and rows run downwards, so
        // y is turned over: the point (0, 0) becomes the pixel (54, 96).
        const glm::ivec2 pixel = Vec2(540 + point.x, 960 - point.y) / 10.0f;
        // Four bytes per pixel, row after row; at() throws for a point outside the picture.
        const size_t at = (static_cast<size_t>(pixel.y) * pixels.width + pixel.x) * 4;
        return fmt::format("{:02X}{:02X}{:02X}", pixels.rgba.at(at), pixels.rgba.at(at + 1), pixels.rgba.at(at + 2));
    }
};

TEST_F(Drawing, TheWorldIsSortedByZAndTheUiByDepthInFrontOfIt) {
    // In both pairs the one to be on top is added first, so the order of adding cannot explain the
    // result. At 250 all four overlap, and the panel of depth 2 wins; at 350 that panel has ended
    // and the blue one shows.
    AddUi(R"({at: [200, 0], size: 200, Panel: {depth: 2}, Sprite: {image: Ui/white, colour: "#FFFF00"}})");
    AddUi(R"({at: [300, 0], size: 200, Panel: {depth: 1}, Sprite: {image: Ui/white, colour: "#0000FF"}})");
    AddToWorld(R"({at: [0, 0, -5], size: [6, 2], Sprite: {image: Ui/white, colour: "#FF0000"}})");
    AddToWorld(R"({at: [0, 0, 1], size: [10, 2], Sprite: {image: Ui/white, colour: "#00FF00"}})");

    EXPECT_EQ(ColourAt({-400, 0}), "00FF00");
    EXPECT_EQ(ColourAt({0, 0}), "FF0000");
    EXPECT_EQ(ColourAt({250, 0}), "FFFF00");
    EXPECT_EQ(ColourAt({350, 0}), "0000FF");
}

TEST_F(Drawing, APanelClipsAndAFilledSpriteEndsAtItsShare) {
    AddToWorld("{size: 30, Sprite: {image: Ui/white, colour: black}}");
    AddUi("{at: [0, 500], size: 200, Panel: {clips: true}, children: [{size: 600, Sprite: {image: Ui/white}}]}");
    AddUi("{size: [800, 100], Sprite: {image: Ui/white, fill: 0.25}}");
    AddUi("{at: [0, -500], size: 400, Sprite: {image: Ui/white, fill: 0.5, fillDirection: clockwise}}");

    // The clipping panel ends at x = 100 and y = 400, though its child reaches further. A quarter
    // of the bar from -400 to 400 ends at -200, which -220 and -180 enclose. Half a clockwise turn
    // fills the right side of the square.
    for (const Vec2 drawn : {Vec2(80, 580), Vec2(-220, 0), Vec2(150, -650)}) {
        EXPECT_EQ(ColourAt(drawn), "FFFFFF") << drawn.x;
    }
    for (const Vec2 bare : {Vec2(120, 500), Vec2(0, 380), Vec2(-180, 0), Vec2(-150, -350)}) {
        EXPECT_EQ(ColourAt(bare), "000000") << bare.x;
    }
}

TEST_F(Drawing, SpritesOfOnePageShareABatchAndShrunkOnesUseASmallerCopy) {
    Object& row = AddUi("children: [{Sprite: {image: Icon/back}}, {Sprite: {image: Icon/close}}]");
    const DrawList full = Application::Current().Draw();
    ASSERT_EQ(full.Batches().size(), 1);

    row.scale = Vec2(0.25f);
    // A quarter of the size is two halvings, hence two levels further than at full size.
    EXPECT_EQ(Application::Current().Draw().Batches().at(0).level, full.Batches()[0].level + 2);
    // The row now lies beyond the canvas, whose right edge is at 540, and nothing may be drawn for
    // it.
    row.position.x = 2000;
    EXPECT_TRUE(Application::Current().Draw().Batches().empty());
}

TEST_F(Drawing, AntiAliasingSoftensEdges) {
    AddUi("{angle: 20, scale: 8, Sprite: {image: Icon/close}}");
    const auto countShades = [] {
        const Pixels pixels = Application::Current().Capture({108, 192});
        // The set holds the distinct byte values of all channels. Blended edges add values in
        // between, and the turn of 20 degrees makes the edges cross pixels at a slant.
        return std::set(pixels.rgba.begin(), pixels.rgba.end()).size();
    };
    const size_t smooth = countShades();
    Screen::SetAntiAliasing(0);
    EXPECT_LT(countShades(), smooth);
}

TEST_F(Drawing, ATallerScreenShowsMoreAndAnchorsFollow) {
    Screen::SetSize({540, 1200});
    const Object& corner = AddUi("{Anchor: {side: topLeft, offset: [40, -40]}}");
    const Object& sheet = AddUi("{Stretch: {bottom: 100}}");
    RunFrames();

    // The width of the canvas stays 1080, so a screen of 540 x 1200 makes it 2400 high and its top
    // edge 1200. The corner is at -540 + 40 and 1200 - 40, and the sheet starts at -1200 + 100.
    EXPECT_EQ(Vec2(corner.position), Vec2(-500, 1160));
    EXPECT_EQ(sheet.WorldBox(), (Rect{{-540, -1100}, {540, 1200}}));
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld({540, 1200}), Vec2(5.4f, 12)), 1e-4f);
}

}  // namespace
}  // namespace VeskGame

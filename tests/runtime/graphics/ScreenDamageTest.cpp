/*
 * Checks that the areas found by comparing two draw lists take in each visible change and little
 * more, and that presenting from them gives the same pixels as drawing the whole frame. The first
 * two tests work on lists alone: they draw, change the scene, run on, draw again and measure the
 * rectangles in between. The last test presents frame after frame and compares each with a full
 * capture. Its changes build on one another, so their order matters.
 */
#include "runtime/graphics/ScreenDamage.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/system/Screen.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class ScreenDamageTest : public EmptyScene {
protected:
    /// Where the next frame differs from the present one.
    std::vector<PixelRect> DamageBy(const std::function<void()>& change) {
        // Held by value, so that it still describes the old frame once the change has been made.
        const DrawList before = Application::Current().Draw();
        change();
        RunFrames();
        return ScreenDamage::Between(before, Application::Current().Draw(), Screen());
    }

    static PixelRect Screen() {
        // The class is found here although this function bears the same name, because the lookup
        // before :: passes over functions.
        const glm::ivec2 size = Screen::Size();
        return {0, 0, size.x, size.y};
    }

    /// The pixels of a square of canvas pixels around a point of the canvas.
    static PixelRect OnScreen(Vec2 centre, float size) {
        const float scale = Screen::Size().x / Screen::CanvasWidth;
        // The canvas has its origin in the middle and y upwards, the screen its origin at the top
        // left and y downwards, so y changes sign. At a scale of 1, a square of 100 around (-300,
        // 400) starts 350 left of and 450 above the middle of the screen.
        const Vec2 topLeft = Screen::Size() / 2.0f + Vec2(centre.x - size / 2, -centre.y - size / 2) * scale;
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size * scale),
                static_cast<int>(size * scale)};
    }

    // Adds up the shared parts, which is right only while the areas don't overlap one another. A
    // rectangle of 100 by 100 split into parts 60 and 40 wide gives 6000 + 4000 = 10000 and counts
    // as covered.
    static bool Covers(const std::vector<PixelRect>& areas, const PixelRect& rect) {
        long long covered = 0;
        for (const PixelRect& area : areas) {
            covered += area.Intersection(rect).Area();
        }
        return covered == rect.Area();
    }

    static long long AreaOf(const std::vector<PixelRect>& areas) {
        long long total = 0;
        for (const PixelRect& area : areas) {
            total += area.Area();
        }
        return total;
    }
};

TEST_F(ScreenDamageTest, OnlyWhereSomethingWasOrIsDrawnDifferentlyIsDamaged) {
    Object& mover = AddUi("{at: [-300, 400], size: 100, Sprite: {image: Icon/back}}");
    Object& fader = AddUi("{at: [300, -400], size: 100, Sprite: {image: Icon/close}}");
    AddUi("{size: 300, Sprite: {image: Ui/white, colour: '#3A9BEF'}}");
    RunFrames();

    EXPECT_TRUE(DamageBy([] {}).empty());

    // The fraction puts the sprite's edges inside pixels. Its new left edge is at -199.7, while
    // the square checked around -150 starts at -200, so damage has to reach outwards to whole
    // pixels.
    const std::vector<PixelRect> moved = DamageBy([&] { mover.position.x += 150.3f; });
    EXPECT_TRUE(Covers(moved, OnScreen({-300, 400}, 100)));
    EXPECT_TRUE(Covers(moved, OnScreen({-150, 400}, 100)));
    // The white square in the middle didn't change and must not be swept in by one box around
    // everything.
    EXPECT_FALSE(Covers(moved, OnScreen({0, 0}, 20)));
    EXPECT_LT(AreaOf(moved), Screen().Area() / 20);

    const std::vector<PixelRect> faded = DamageBy([&] { fader.GetComponent<Sprite>()->color.a = 0.5f; });
    EXPECT_TRUE(Covers(faded, OnScreen({300, -400}, 100)));
    EXPECT_LT(AreaOf(faded), Screen().Area() / 40);

    // Nothing is drawn here afterwards, so this damage can come only from the earlier list.
    const std::vector<PixelRect> gone = DamageBy([&] { fader.SetActive(false); });
    EXPECT_TRUE(Covers(gone, OnScreen({300, -400}, 100)));
}

TEST_F(ScreenDamageTest, AScreenThatMostlyChangedIsDamagedWhole) {
    Object& sheet = AddUi("{size: [1000, 1800], Sprite: {image: Ui/white}}");
    RunFrames();

    EXPECT_EQ(DamageBy([&] { sheet.position.y += 30; }), std::vector{Screen()});
}

TEST_F(ScreenDamageTest, AFrameDrawnAgainInPartsShowsWhatOneDrawnWholeWould) {
    AddUi("{size: [1080, 1920], Sprite: {image: Ui/white, colour: '#6CC8FF'}}");
    Object& turner = AddUi("{at: [-200, 300], angle: 7, scale: 3, Sprite: {image: Icon/back}}");
    Object& glass = AddUi("{at: [150, 200], size: 400, Sprite: {image: Ui/white, colour: '#FFE066'}}");
    // Half transparent, so a partial redraw must also redraw what lies beneath; blending over the
    // old pixels would apply the colour twice.
    glass.GetComponent<Sprite>()->color.a = 0.5f;
    AddUi("{at: [0, -500], size: 300, Panel: {clips: true}, children: [{size: 700, Sprite: {image: Icon/close}}]}");
    // The icon reaches from 0 to 200 right of the panel's middle and is cut at 150. The later move
    // by 170 takes it to 170 and beyond, wholly outside the clip.
    Object& clipped = *AddUi(
                           "{at: [0, -500], size: 300, Panel: {clips: true, depth: 2}, "
                           "children: [{name: Inner, at: [100, 0], size: 200, Sprite: {image: Icon/gear}}]}")
                           .Find("Inner");
    RunFrames();
    // Gives the first change an already presented frame to differ from.
    Application::Current().PresentAndRead();

    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { turner.position += Vec3(33.7f, -12.2f, 0); },
        [&] { turner.angle += 11; },
        [&] {
            glass.GetComponent<Sprite>()->color = Color{0.2f, 0.8f, 0.4f, 0.3f};
        },
        [&] { clipped.position.x += 170; },
        [&] { glass.SetActive(false); },
        [&] { AddUi("{at: [-350, -700], size: 150, Sprite: {image: Icon/close}}"); },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        RunFrames();
        const Pixels shown = Application::Current().PresentAndRead();
        const Pixels whole = Application::Current().Capture(Screen::Size());
        ASSERT_EQ(shown.width, whole.width);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both pixel buffers on failure.
        EXPECT_TRUE(shown.rgba == whole.rgba) << "after change " << step;
    }
}

}  // namespace
}  // namespace VeskGame

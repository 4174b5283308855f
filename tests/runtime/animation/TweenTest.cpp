/*
 * Tweens are stepped by whole frames of a fixed length and the object's angle is compared after
 * each stretch. AddTurn sets the frame length and builds the object, and AngleAfter runs the
 * frames and reads the angle of the object added last. The easing curves are checked on their own,
 * without a scene.
 */
#include "runtime/animation/SpriteAnimation.h"
#include "runtime/animation/TweenRotation.h"
#include "runtime/graphics/Sprite.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Tweens : public EmptyScene {
protected:
    /// Turns an object from 10 to 110 degrees in eight frames.
    TweenRotation& AddTurn(const std::string& moreFields) {
        // A sixteenth of a second is exact in binary, so sums of frames carry no rounding and
        // angles can be compared with EXPECT_EQ. Each frame turns the object by 12.5 degrees.
        frameSeconds = 0.0625f;
        object = &AddUi("{TweenRotation: {from: 10, to: 110, duration: 0.5, " + moreFields + "}}");
        return *object->GetComponent<TweenRotation>();
    }

    float AngleAfter(int frames) {
        RunFrames(frames);
        return object->angle;
    }

    Object* object = nullptr;
};

TEST(Easings, EachRunsFromStartToEndWithoutAJump) {
    // The loop ends at OutBounce, so a new easing is covered only if it is placed before that one.
    for (int kind = 0; kind <= static_cast<int>(Easing::OutBounce); ++kind) {
        float last = 0;
        for (int step = 0; step <= 200; ++step) {
            const float next = Ease(static_cast<Easing>(kind), static_cast<float>(step) / 200);
            // The first step is compared with 0, which also pins the start of the curve. A change
            // of 0.03 in a 200th of the time allows a slope of up to 6.
            EXPECT_NEAR(next, last, 0.03f) << kind << " at " << step;
            last = next;
        }
        EXPECT_NEAR(last, 1, 1e-5f) << kind;
    }
}

TEST_F(Tweens, OneWaitsOutItsDelayPausesWhileHiddenAndFinishesOnce) {
    Tween& tween = AddTurn("delay: 0.25");
    int finishes = 0;
    tween.onFinished.Add([&] { ++finishes; });
    // The delay takes 4 frames, during which the angle stays at 10; 4 more frames are half of the
    // turn.
    EXPECT_EQ(AngleAfter(4), 10);
    EXPECT_EQ(AngleAfter(4), 60);
    object->SetActive(false);
    EXPECT_EQ(AngleAfter(20), 60);
    object->SetActive(true);
    EXPECT_EQ(AngleAfter(20), 110);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(Tweens, AReplayingOneShowsItsFirstValueAsSoonAsItIsShown) {
    AddTurn("replay: true");
    EXPECT_EQ(AngleAfter(20), 110);
    object->angle = 0;
    // A finished tween no longer writes the angle, so the 0 stays until the object is shown again.
    EXPECT_EQ(AngleAfter(1), 0);
    object->SetActive(false);
    object->SetActive(true);
    // No frame runs between showing and reading, so the first value must be set by the activation
    // itself.
    EXPECT_EQ(object->angle, 10);
    EXPECT_EQ(AngleAfter(4), 60);
}

TEST_F(Tweens, LoopsStartOverPingPongsTurnBackAndAHandlerMayRestart) {
    AddTurn("style: loop");
    // Ten frames are one turn of 8 and 2 more: 10 + 25 = 35 for a loop, 110 - 25 = 85 on the way
    // back. The restarted tween gives 35 as the loop does.
    EXPECT_EQ(AngleAfter(10), 35);
    AddTurn("style: pingPong");
    EXPECT_EQ(AngleAfter(10), 85);
    Tween& chained = AddTurn("style: once");
    chained.onFinished.Add([&] { chained.Restart(); });
    EXPECT_EQ(AngleAfter(10), 35);
}

TEST_F(Tweens, FramesCycleOrStayOnTheLast) {
    Object& icon = AddUi("{Sprite: {}, SpriteAnimation: {frames: [Icon/up, Icon/down], framesPerSecond: 2}}");
    RunFor(1.2s);
    EXPECT_EQ(icon.GetComponent<Sprite>()->SpriteName(), "Icon/up");
    // At 2.2 s a cycle would be at its fifth picture, which is Icon/up again; Icon/down shows that
    // it stopped at the last.
    icon.GetComponent<SpriteAnimation>()->loops = false;
    RunFor(1s);
    EXPECT_EQ(icon.GetComponent<Sprite>()->SpriteName(), "Icon/down");
}

}  // namespace
}  // namespace VeskGame

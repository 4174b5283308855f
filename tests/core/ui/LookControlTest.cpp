/*
 * Drags a pointer over a look area and checks the direction it yields and the tilt of a target
 * that follows it. The press made during set-up stays down, so each test goes on from one drag.
 * Movement is measured from the previous position, not from the press, so repeating a position
 * gives zero.
 */
#include "core/events/MessageBus.h"
#include "core/ui/look/DPadState.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class LookControl : public Game {
protected:
    void SetUp() override {
        BootToMenu();
        AddUi("{size: 600, Panel: {depth: 2000}, WidgetDPadLook: {goTouchArea: .}}");
        target = &AddToWorld("{DPadLookTarget: {}}");
        RunFrames(2);
        PressAt({0, 0});
    }

    float LookUpAt(float y) {
        MoveTo({0, y});
        return DPadState::Current().LookDirection.y;
    }

    Object* target = nullptr;
};

TEST_F(LookControl, FourMovingFramesAreDampedAndTheTargetKeepsToItsLimit) {
    EXPECT_NEAR(LookUpAt(10), 0.42f, 1e-4f);
    EXPECT_EQ(LookUpAt(10), 0);
    EXPECT_FALSE(DPadState::Current().IsLooking);
    LookUpAt(20);
    LookUpAt(30);
    // The frame without movement did not count, so this is the fourth damped one. From the next,
    // 10 units give 2.1 instead of a fifth of that.
    EXPECT_NEAR(LookUpAt(40), 0.42f, 1e-4f);
    EXPECT_NEAR(LookUpAt(50), 2.1f, 1e-4f);
    EXPECT_NEAR(target->tilt.x, (4 * 0.42f + 2.1f) * 1.5f, 1e-3f);

    LookUpAt(900);
    EXPECT_EQ(target->tilt, Vec2(60, 0));
    Release();
    EXPECT_EQ(DPadState::Current().LookDirection, Vec2(0));
}

TEST_F(LookControl, AChangeOfSettingsEndsTheDrag) {
    EXPECT_GT(LookUpAt(10), 0);
    SendAction(AppActionId::SETTING_CHANGED);
    // The pointer is still down, but the drag it belonged to is over.
    EXPECT_EQ(LookUpAt(50), 0);
}

}  // namespace
}  // namespace VeskGame

/*
 * Runs small scenes on a real application and checks where shapes come to rest, what they report
 * and whether the outcome depends on the frame rate. Each test starts from a floor, adds shapes
 * from template text and advances time in equal frames. A witness on each object made here writes
 * down its callbacks, which the tests read afterwards. Expected heights follow from the shapes'
 * sizes, with the floor's top at 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/graphics/Placement.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A square of side 2 with a hollow open at the top: the walls and the bottom are 0.4 thick, and
// the hollow reaches from -0.6 to 0.6 across and down to -0.6.
constexpr auto Cup = "[[-1, -1], [1, -1], [1, 1], [0.6, 1], [0.6, -0.6], [-0.6, -0.6], [-0.6, 1], [-1, 1]]";

struct Witness : Component {
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.other.Owner().name);
        // Holds the contacts of the latest collision only, while the events pile up.
        contacts = collision.contacts;
    }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().name); }
    void OnParticleCollision(Object& hit) override { events.push_back("rain on " + hit.name); }

    std::vector<std::string> events;
    std::vector<ContactPoint> contacts;
};

/// An empty stage with a floor whose top lies at height 0.
class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { Restart(); }

    // Shapes made earlier belong to the application that ends here, so a test must copy out the
    // results it needs before the next restart.
    void Restart() {
        application.reset();
        application.emplace(AppInfo{}, folder.path);
        Make("{name: Floor, at: [0, -1], Collider: {box: [20, 2]}}");
    }

    // The result is used unchecked, so the text must be a valid template.
    static Object& Make(const std::string& yaml) {
        Object& object = *Templates::InstantiateText(yaml, Stage::Current().Scene());
        object.AddComponent<Witness>();
        return object;
    }

    // The form is the inside of the collider's map. Doubled braces print as single ones, so
    // Drop({5, 1}) gives {name: Shape, at: [5, 1], Body: {mass: 1}, Collider: {box: [2, 2]}}.
    static Object& Drop(Vec2 at, const std::string& form = "box: [2, 2]") {
        return Make(
            fmt::format("{{name: Shape, at: [{}, {}], Body: {{mass: 1}}, Collider: {{{}}}}}", at.x, at.y, form));
    }

    void Run(float seconds, int frameRate = 60) {
        // Rounded so that float error neither adds nor drops a frame: 0.1 seconds at 60 frames a
        // second are 6 frames.
        for (int frame = 0; frame < std::lround(seconds * frameRate); ++frame) {
            application->RunFrame(1.0f / frameRate);
        }
    }

    static Body& BodyOf(const Object& object) { return *object.GetComponent<Body>(); }
    static Witness& Seen(const Object& object) { return *object.GetComponent<Witness>(); }

    // Declared before the application, hence destroyed after it, so the folder lasts as long as
    // its user.
    TemporaryFolder folder;
    std::optional<Application> application;
};

TEST_F(PhysicsTest, ATallStackSleepsWithItsOutlinesTouching) {
    std::vector<Object*> stack;
    for (int floor = 0; floor < 10; ++floor) {
        // Each shape starts 0.05 above its resting height, and every other one is shifted by 0.1.
        // The tenth is a ball whose radius equals half a box's height, so the check below fits
        // both.
        stack.push_back(&Drop({floor % 2 * 0.1f, 0.55f + floor}, floor < 9 ? "box: [1.5, 1]" : "radius: 0.5"));
        Run(0.5f);
    }
    Run(2);
    float top = 0;
    for (const Object* shape : stack) {
        EXPECT_TRUE(BodyOf(*shape).IsSleeping());
        EXPECT_EQ(BodyOf(*shape).Velocity(), Vec2(0));
        // Measured against the actual top of the shape below, so small errors don't add up along
        // the stack.
        EXPECT_NEAR(shape->position.y - 0.5f, top, 0.006f);
        top = shape->position.y + 0.5f;
    }
}

TEST_F(PhysicsTest, ALandingIsReportedOnceWithItsSolvedImpulse) {
    // Rests with its top at 2, so the shape dropped at (5, 4) lands on a body and not on the
    // floor.
    Drop({5, 1});
    Run(1);
    // With mass 1 the impulse equals the landing speed, the root of 2gh. At a gravity of 9.81 a
    // fall of 0.75 gives about 3.84 and one of 1 about 4.43.
    for (const auto& [at, impulse] : {std::pair{Vec2(-5, 1.75f), 3.85f}, {Vec2(0, 2), 4.45f}, {Vec2(5, 4), 4.45f}}) {
        const Object& shape = Drop(at);
        Run(1);
        // Stops the test on failure, as the contacts are indexed below. A resting shape must not
        // report its landing again.
        ASSERT_EQ(Seen(shape).events.size(), 1u);
        const auto& contacts = Seen(shape).contacts;
        ASSERT_EQ(contacts.size(), 2u);
        EXPECT_NEAR(contacts[0].normalImpulse + contacts[1].normalImpulse, impulse, 0.15f) << at.x;
        EXPECT_NEAR(contacts[0].point.y, shape.position.y - 1, 0.03f);
        EXPECT_NEAR(contacts[0].normal.y, 1, 0.01f);
    }
}

TEST_F(PhysicsTest, AConcaveOutlineHoldsWhatFallsInAndScalesWithItsObject) {
    Object& cup = Make(fmt::format("{{name: Cup, at: [0, 1], Collider: {{points: {}}}}}", Cup));
    Run(0.1f);
    EXPECT_THAT(Physics::CollidersAt({0, 1}), IsEmpty());
    EXPECT_THAT(Physics::CollidersAt({1.8f, 1}), IsEmpty());
    // Doubling the width moves the right wall to between 1.2 and 2, so it now holds 1.8. The query
    // comes before any frame runs and must already see the new scale.
    cup.scale = {2, 1};
    EXPECT_THAT(Physics::CollidersAt({1.8f, 1}), ElementsAre(cup.GetComponent<Collider>()));

    const Object& ball = Drop({0, 3}, "radius: 1");
    Run(2);
    // The widened hollow is 2.4 across and lets the ball of width 2 in. Its bottom lies at 0.4,
    // which puts the ball's centre at 1.4.
    EXPECT_NEAR(ball.position.y, 1.4f, 0.01f);
}

TEST_F(PhysicsTest, AThinPlankFallingTheWholeScreenStopsOnAnother) {
    Make("{at: [-2, 1], Collider: {box: [1, 2]}}");
    Make("{at: [2, 1], Collider: {box: [1, 2]}}");
    Drop({0, 2.1f}, "box: [5, 0.2]");
    for (int plank = 1; plank <= 3; ++plank) {
        // At a gravity of 9.81 the first plank arrives at about 15 a second, some 0.25 in a
        // sixtieth of a second and more than its thickness of 0.2. Each later fall is 0.13
        // shorter, so the planks meet at different points within a step.
        const Object& falling = Drop({0, 14 + plank * 0.07f}, "box: [2, 0.2]");
        Run(3);
        EXPECT_NEAR(falling.position.y, 2.1f + plank * 0.2f, 0.03f);
    }
}

TEST_F(PhysicsTest, ATriggerReportsAPairOnceEvenOverASleepingBody) {
    Object& cup = Drop({0, 1}, fmt::format("points: {}", Cup));
    Run(2);
    ASSERT_TRUE(BodyOf(cup).IsSleeping());
    // Drops the landing on the floor, which the witness has already noted.
    Seen(cup).events.clear();
    const Object& zone = Make("{name: Zone, at: [0, 1], Collider: {radius: 1.5, trigger: true}}");
    Run(2);
    EXPECT_THAT(Seen(zone).events, ElementsAre("enter Shape"));

    cup.position.x = 6;
    Run(0.1f);
    EXPECT_THAT(Seen(zone).events, ElementsAre("enter Shape", "exit Shape"));
    // The cup still stands on the same floor after the move, so no new hit may appear between
    // these events.
    EXPECT_THAT(Seen(cup).events, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ABodyTakenOutOrDoomedTouchesNothingAndComesBackAwake) {
    Object& lower = Drop({0, 1});
    Object& middle = Drop({0, 3});
    const Object& upper = Drop({0, 5});
    Run(2);
    BodyOf(lower).SetSimulated(false);
    middle.Destroy();
    Run(3);
    // The upper box ends where the lower one still lies, so a body taken out of the simulation no
    // longer holds anything up.
    EXPECT_NEAR(upper.position.y, 1, 0.01f);

    lower.position = {4, 3, 0};
    BodyOf(lower).SetSimulated(true);
    // It was taken out at rest; if it came back asleep, it would hang at height 3.
    EXPECT_FALSE(BodyOf(lower).IsSleeping());
    Run(2);
    EXPECT_NEAR(lower.position.y, 1, 0.01f);
}

TEST_F(PhysicsTest, ASizeWithoutAreaIsRefused) {
    int errors = 0;
    Log::AddListener([&](const LogEntry& entry) { errors += entry.type == LogType::Error; });
    Drop({0, 3}).scale = {1, 0};
    Drop({4, 3}, "radius: 1").scale = {0, 0};
    Run(0.5f);
    // Thirty frames run, yet each shape may complain only once.
    EXPECT_EQ(errors, 2);
}

TEST_F(PhysicsTest, ATumbleEndsTheSameAtEveryFrameRate) {
    const auto tumble = [&](int frameRate) {
        Restart();
        // Elements in braces are evaluated from left to right, so the shapes are made in the same
        // order on each run.
        const std::vector shapes{&Drop({0, 1.5f}), &Drop({1.2f, 4}), &Drop({0.7f, 7}, "radius: 1")};
        Run(3, frameRate);
        return std::vector{shapes[0]->position, shapes[1]->position, shapes[2]->position};
    };
    const auto expected = tumble(60);
    for (const int frameRate : {11, 30, 144}) {
        // Compared exactly, without tolerance: the frame rate must not change a single bit of the
        // result.
        EXPECT_EQ(tumble(frameRate), expected) << frameRate;
    }
}

TEST_F(PhysicsTest, AFallIsDrawnMovingInFramesBetweenSteps) {
    const Object& shape = Drop({0, 9});
    Run(0.5f);
    float lastDrawn = 9;
    for (int frame = 0; frame < 12; ++frame) {
        Run(1 / 240.0f, 240);
        // The drawn place starts from the object's transform and is then adjusted by the body. The
        // frames are a 240th of a second long, and each one must show the shape lower than the
        // last.
        Placement placement{.toWorld = shape.WorldTransform()};
        BodyOf(shape).OnPlace(placement);
        EXPECT_LT(placement.toWorld.origin.y, lastDrawn);
        lastDrawn = placement.toWorld.origin.y;
    }
}

TEST_F(PhysicsTest, AThinRoofStopsParticlesTheSameAtEveryFrameRate) {
    const auto rain = [&](int frameRate) {
        Restart();
        // Only 0.1 thick, while a drop moves at least 0.33 in a frame at 60 a second and over 1 at
        // 17, so checking end positions alone would miss it.
        Make("{name: Roof, at: [0, 3], Collider: {box: [4, 0.1]}}");
        Make("{name: Sheltered, at: [0, 1], Collider: {radius: 1}}");
        const Object& cloud = Make(
            "{at: [0, 9], ParticleSystem: {seed: 3, rate: 20, duration: 2, box: [8, 0], direction: -90, "
            "speed: [20, 40], life: 2, collides: true}}");
        Run(3, frameRate);
        EXPECT_FALSE(cloud.GetComponent<ParticleSystem>()->IsPlaying());
        // Holds only while nothing has drawn from the shared generator since the restart: a system
        // with its own seed must leave it alone.
        EXPECT_EQ(Random::Shared().Below(1 << 20), Random().Below(1 << 20));
        return Seen(cloud).events;
    };
    const auto hits = rain(60);
    EXPECT_THAT(hits, testing::IsSupersetOf({"rain on Roof", "rain on Floor"}));
    EXPECT_THAT(hits, testing::Not(testing::Contains("rain on Sheltered")));
    // The lists are compared whole, so the number and the order of the hits must match too.
    EXPECT_EQ(rain(17), hits);
}

}  // namespace
}  // namespace VeskGame

/*
 * One arm with two bones, one slot, three skins and two animations is posed by running game time.
 * The tests then read the bones and images of the current pose, or the events raised on the way.
 * Faults are made by swapping a piece of the same text, so each faulty file differs from the sound
 * one in a single place.
 */
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Strings.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

constexpr const char* Arm = R"(
bones:
  - {name: Shoulder, at: [10, 0]}
  - {name: Hand, parent: Shoulder, at: [100, 0]}
slots:
  - {name: Hand, shows: Eye}
skins:
  Plain: {folder: Face/Happy/}
  Steel: {folder: Face/Robot/}
  Bare: {hides: [Hand]}
animations:
  Raise:
    Shoulder: {turn: [[0, 0], [1, 90, linear]]}
    Hand: {shows: [[0.5, Shut]]}
  Reach:
    loop: true
    Hand: {move: [[0, 0], [0.4, [40, 0], linear]]}
)";

class SkeletonTest : public EmptyScene {
protected:
    Skeleton& AddArm() {
        auto& skeleton = AddToWorld("name: Arm").AddComponent<Skeleton>();
        skeleton.SetData(SkeletonData::Read(DataNode::Parse(Arm, "Arm.yaml")));
        return skeleton;
    }
};

TEST_F(SkeletonTest, TracksAddUpAndOnlyALoopGoesOnAfterItsEnd) {
    Skeleton& arm = AddArm();
    std::vector<int> completed;
    arm.onComplete.Add([&](int track) { completed.push_back(track); });
    arm.SetAnimation("Raise");
    arm.SetAnimation("Reach", 1);

    RunFor(1.5s);

    // Reach lasts 0.4 s and ends at 0.4, 0.8 and 1.2 s on track 1; Raise ends once, at 1 s, on
    // track 0.
    EXPECT_THAT(completed, testing::ElementsAre(1, 1, 0, 1));
    // Raise holds the shoulder at 90 degrees, so the hand lies straight above x = 10. Reach is 0.3
    // s into its fourth round and adds 30 to the length of 100, giving y = 130. The hand moves 100
    // units a second, so the tolerance of 2 allows 0.02 s of difference.
    const Vec2 hand = arm.CurrentPose().bones[1].origin;
    EXPECT_NEAR(hand.x, 10, 0.01);
    EXPECT_NEAR(hand.y, 130, 2);
}

TEST_F(SkeletonTest, AttachmentsSwitchWithinTheSkinAndARewoundEntryStaysAtItsStart) {
    Skeleton& arm = AddArm();
    const auto shown = [&] { return arm.CurrentPose().images[0]; };
    arm.SetAnimation("Raise");
    RunFor(1.1s);
    EXPECT_EQ(shown()->name, "Face/Happy/Shut");

    arm.SetSkin("Steel");
    // Raise has already ended. Were it to play on from 0, the key at 0.5 s would show Shut after
    // 0.7 s; Eye proves that it stays at its start.
    arm.Current()->time = 0;
    RunFor(0.7s);
    EXPECT_EQ(shown()->name, "Face/Robot/Eye");

    arm.SetSkin("Bare");
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(SkeletonTest, AnUnknownNameIsLoggedAndChangesNothingEvenInAClone) {
    Skeleton& arm = AddArm();
    arm.SetAnimation("Raise");
    arm.SetSkin("Steel");
    // The clone takes over the animation and skin set before, which the refused names must leave
    // in place.
    Skeleton& clone = *arm.Owner().Clone(*arm.Owner().Parent()).GetComponent<Skeleton>();

    clone.SetAnimation("Wave");
    clone.SetSkin("Gold");

    ExpectError("unknown animation 'Wave'");
    ExpectError("unknown skin 'Gold'");
    EXPECT_EQ(clone.AnimationName(), "Raise");
    EXPECT_EQ(clone.SkinName(), "Steel");
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedWithItsLine) {
    // Each row holds the sound text, its faulty replacement and part of the expected message. The
    // third gives two keys the same time, which counts as not rising. The missing sprite is
    // reported at the skin whose folder lacks it, not at the key that names it.
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"parent: Shoulder", "parent: Hand", "Arm.yaml:4: unknown bone or slot 'Hand'"},
        {"0.5, Shut", "0.5, Wink", "Arm.yaml:8: unknown sprite 'Face/Happy/Wink'"},
        {"[1, 90, linear]", "[0, 90]", "Arm.yaml:13: the times of keys must rise"},
        {"[1, 90, linear]", "[1]", "Arm.yaml:13: a key is"},
    };
    for (const auto& [sound, faulty, message] : faults) {
        const DataNode file = DataNode::Parse(ReplaceAll(Arm, sound, faulty), "Arm.yaml");
        EXPECT_THAT([&] { SkeletonData::Read(file); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace VeskGame

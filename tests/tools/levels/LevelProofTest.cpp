#include <gmock/gmock.h>

#include "levels/LevelAudit.h"
#include "levels/LevelProof.h"

namespace VeskGame {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A box on a pillar at the right, which a drop in the middle misses.
LevelSketch Perch(const std::function<void(LevelSketch&)>& change = [](LevelSketch&) {}) {
    LevelSketch level{
        .fixed = {{ShapeIds::Stone, {3, -4}}}, .tray = {{ShapeIds::Box, {3, -2}}, {"30100004", {3, 0}}}, .num = 6};
    change(level);
    return level;
}

TEST(LevelProof, PassesASoundLevelAndNamesWhatIsWrongWithOthers) {
    EXPECT_THAT(LevelProof(Perch().ToGate()).Run(), testing::IsEmpty());

    const std::vector<std::pair<std::string, LevelSketch>> faulty{
        {"tray shape 2 (30100004) falls into the sea", Perch([](auto& level) { level.tray[1].at.x = 0; })},
        {"PassTime is short", Perch([](auto& level) { level.passTime = 5; })},
        {"a hand that is off", Perch([](auto& level) {
             level.tray = {{ShapeIds::Box, {2.005f, -2}}};
         })},
        {"releasing everything", Perch([](auto& level) {
             level.fixed.push_back({ShapeIds::Stone, {-1, -5}, {3, 1}});
         })},
        {"leaves the usable area", Perch([](auto& level) { level.fixed[0].scale.x = 2.5f; })},
        {"is not held", Perch([](auto& level) {
             level.fixed.push_back({ShapeIds::Target, {-3, 0}});
         })},
    };
    for (const auto& [fault, level] : faulty) {
        EXPECT_THAT(LevelProof(level.ToGate()).Run(), Contains(HasSubstr(fault)));
    }
}

TEST(LevelAudit, RefusesLooseSceneryAndEarlyEggs) {
    ClientROTableGate gate = Perch([](auto& level) { level.tray[0].id = ShapeIds::Egg; }).ToGate();
    gate.OrderFixed = Perch().ToGate().OrderCand;
    EXPECT_THAT(LevelAudit::Faults(gate), testing::ElementsAre(HasSubstr("must be Fixed"), HasSubstr("eggs begin")));
    EXPECT_THAT(LevelAudit::Faults(Perch().ToGate()), testing::IsEmpty());
}

TEST(LevelAudit, SeesThroughMirroringShiftingAndResizing) {
    const auto isLikePerch = [](const LevelSketch& level) {
        return LevelAudit::AreAlike(LevelAudit::FigureOf(Perch().ToGate()), LevelAudit::FigureOf(level.ToGate()));
    };
    EXPECT_TRUE(
        isLikePerch({.fixed = {{ShapeIds::Stone, {-1, -3}, Vec2(0.8f)}},
                     .tray = {{ShapeIds::Box, {-1, -1.4f}, {0.9f, 0.8f}}, {"30100005", {-1, 0.2f}, Vec2(0.8f)}}}));
    EXPECT_FALSE(isLikePerch(Perch([](auto& level) { level.tray[0].scale.x = 2; })));
    EXPECT_FALSE(isLikePerch(Perch([](auto& level) { level.tray[1].id = ShapeIds::Ball; })));
}

}  // namespace
}  // namespace VeskGame

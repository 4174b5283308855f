/*
 * Tries the level checks on small hand-made levels. Perch builds one that passes, and most cases
 * change a single thing in it and look for a fragment of the fault that this should bring.
 * WithHazards varies it further, so that a list of such levels can stand for a chapter. Sketches
 * become gates through ToGate before LevelProof or LevelAudit sees them.
 */
#include <gmock/gmock.h>

#include "levels/LevelAudit.h"
#include "levels/LevelProof.h"

namespace VeskGame {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A box on a pillar at the right, which a drop in the middle misses.
LevelSketch Perch(const std::function<void(LevelSketch&)>& change = [](LevelSketch&) {}) {
    // The pieces share x 3 and lie at y -4, -2 and 0, so moving one to x 0 takes it off the
    // column; the sea case below does just that.
    LevelSketch level{
        .fixed = {{ShapeIds::Stone, {3, -4}}}, .tray = {{ShapeIds::Box, {3, -2}}, {"30100004", {3, 0}}}, .num = 6};
    change(level);
    return level;
}

/// A level with that prey pre-placed and so many pieces in its tray, the first of them an egg if asked.
ClientROTableGate WithHazards(const std::vector<std::string>& prey, size_t pieces, bool hasEgg = false) {
    LevelSketch level = Perch();
    for (const std::string& id : prey) {
        level.fixed.push_back({id, {-3, 0}});
    }
    // This cuts as well as grows: of Perch's two pieces both stay when 4 are asked for, and two
    // boxes join them. An egg needs at least one piece, since it takes the first place.
    level.tray.resize(pieces, {ShapeIds::Box, {3, 1}});
    if (hasEgg) {
        level.tray[0].id = ShapeIds::Egg;
    }
    return level.ToGate();
}

TEST(LevelProof, PassesASoundLevelAndNamesWhatIsWrongWithOthers) {
    EXPECT_THAT(LevelProof(Perch().ToGate()).Run(), testing::IsEmpty());

    // Each fragment stands beside the level that should bring it. Contains lets a level have
    // further faults. The message counts from one, so tray[1] is its shape 2.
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
    // A tray in the place of the scenery brings the first fault, and the egg in front brings the
    // second. ElementsAre also fixes their order and allows no third.
    gate.OrderFixed = Perch().ToGate().OrderCand;
    EXPECT_THAT(LevelAudit::Faults(gate), testing::ElementsAre(HasSubstr("must be Fixed"), HasSubstr("eggs begin")));
    EXPECT_THAT(LevelAudit::Faults(Perch().ToGate()), testing::IsEmpty());
}

TEST(LevelAudit, HasEachHazardOfAChapterFirstComeAloneInASmallLevel) {
    using ShapeIds::Spike, ShapeIds::Target;
    // The list is one chapter in order. The target, the spike and the egg each arrive in a level
    // of 4 pieces; the trays of 9 and 12 pass because nothing in them is new by then.
    EXPECT_THAT(LevelAudit::TeachingFaults({WithHazards({}, 6), WithHazards({Target}, 4), WithHazards({Target}, 9),
                                            WithHazards({Target, Spike}, 4), WithHazards({Spike}, 4, true),
                                            WithHazards({Target, Spike}, 12, true)}),
                testing::Each(IsEmpty()));

    // Four pieces are few enough, so the only complaint is that two hazards arrive together.
    EXPECT_THAT(LevelAudit::TeachingFaults({WithHazards({Target, Spike}, 4)}),
                ElementsAre(ElementsAre(HasSubstr("with a target and a spike: it should bring one at a time"))));
    // The target is known from the first level, so only the spike counts as new, and 5 pieces are
    // one too many for it. The 3 of the first level pass: 4 is a limit, not an exact size.
    EXPECT_THAT(
        LevelAudit::TeachingFaults({WithHazards({Target}, 3), WithHazards({Target, Spike}, 5)}),
        ElementsAre(IsEmpty(), ElementsAre(HasSubstr("first of its chapter with a spike, so its tray holds 4"))));
    // An egg counts as a hazard too, though it sits in the tray and not among the fixed shapes.
    EXPECT_THAT(LevelAudit::TeachingFaults({WithHazards({Spike}, 2), WithHazards({Spike}, 5, true)}),
                ElementsAre(IsEmpty(), ElementsAre(HasSubstr("with an egg, so its tray holds 4"))));
}

TEST(LevelAudit, SeesThroughMirroringShiftingAndResizing) {
    const auto isLikePerch = [](const LevelSketch& level) {
        return LevelAudit::AreAlike(LevelAudit::FigureOf(Perch().ToGate()), LevelAudit::FigureOf(level.ToGate()));
    };
    // Heights follow 0.8 * y + 0.2: -4 becomes -3, -2 becomes -1.4 and 0 becomes 0.2, while x goes
    // from 3 to -1 throughout. A box slightly wider than the rest and another id for the last
    // piece must not hide the likeness.
    EXPECT_TRUE(
        isLikePerch({.fixed = {{ShapeIds::Stone, {-1, -3}, Vec2(0.8f)}},
                     .tray = {{ShapeIds::Box, {-1, -1.4f}, {0.9f, 0.8f}}, {"30100005", {-1, 0.2f}, Vec2(0.8f)}}}));
    // A clear change of one piece's width, or a ball for the last piece, must make it another
    // level.
    EXPECT_FALSE(isLikePerch(Perch([](auto& level) { level.tray[0].scale.x = 2; })));
    EXPECT_FALSE(isLikePerch(Perch([](auto& level) { level.tray[1].id = ShapeIds::Ball; })));
}

}  // namespace
}  // namespace VeskGame

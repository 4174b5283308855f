/*
 * Installs a chapter of eleven levels, saves results for some of them and checks what the battle
 * proxy derives: stars, passes, unlocked levels, pages and the level entered by default. The
 * eleven share one sketch and differ only in their number.
 */
#include "support/Level.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;

constexpr auto Chapter = "19100077";
constexpr auto Extra = GateTypes::DLC;

/// A chapter of eleven levels.
class Progress : public Level {
protected:
    void SetUp() override {
        ClientROTableGate gate = LevelSketch{.tray = {{ShapeIds::Box}}}.ToGate();
        gate.GateType = static_cast<int>(Extra);
        gate.ChapterId = Chapter;
        for (gate.Num = 1; gate.Num <= 11; ++gate.Num) {
            InstallLevel(gate);
        }
    }

    static void Save(int num, int stars, const std::string& solution = "[]") {
        auto row = ClientRWTableGate::Create(Extra, Chapter, num, stars, 0, solution, solution);
        ASSERT_TRUE(Battle().CreateLevelArchive(row));
    }
};

TEST_F(Progress, CountsStarsSolutionsAndPagesByChapterAndRange) {
    const BattleProxy& battle = Battle();
    EXPECT_EQ(battle.GetWinStar(), 0);
    EXPECT_EQ(battle.GetLatestUnlockLevel(Extra, Chapter), 1);
    EXPECT_FALSE(battle.IsPassed(Extra, Chapter, 1));

    Save(1, 3);
    Save(2, 0);
    Save(3, 2);
    // An empty solution means reached but not solved, so this row leaves the passed count at 3.
    Save(10, 0, "");
    EXPECT_EQ(battle.GetWinStar(Extra, Chapter), 5);
    EXPECT_EQ(battle.GetWinStar(Extra, Chapter, 2, 3), 2);
    EXPECT_EQ(battle.GetWinStar(GateTypes::Normal, Chapter), 0);
    // The range is cut to the levels that exist: 10 and 11 at three stars each make 6.
    EXPECT_EQ(battle.GetTotalStar(Extra, Chapter, 10, 20), 6);
    EXPECT_EQ(battle.GetPassedLevel(Extra, Chapter), 3);
    EXPECT_FALSE(battle.IsPassed(Extra, Chapter, 2)) << "solved, but without a star";
    EXPECT_EQ(battle.GetNormalUnlockChapterNum(Extra, Chapter), 1);

    EXPECT_TRUE(Battle().UnlockLevel(Extra, Chapter, 11));
    // Refused because the level is already unlocked; 12 is refused because the chapter ends at 11.
    EXPECT_FALSE(Battle().UnlockLevel(Extra, Chapter, 11));
    EXPECT_FALSE(Battle().UnlockLevel(Extra, Chapter, 12));
    // Level 11 opens the second page of ten.
    EXPECT_EQ(battle.GetNormalUnlockChapterNum(Extra, Chapter), 2);
}

TEST_F(Progress, TheDefaultLevelIsTheLatestOrTheOneAfterItWhenItHasStars) {
    struct Step {
        int latest;
        int stars;
        int entered;
    };
    // Level 5 has stars, so 6 follows; 11 has a star but is the last and is entered itself.
    for (const Step& step : {Step{3, 0, 3}, {5, 2, 6}, {11, 1, 11}}) {
        Save(step.latest, step.stars);
        EnterLevel(0, Chapter);
        EXPECT_EQ(Battle().CurrGateDataRO->Num, step.entered);
    }
}

}  // namespace
}  // namespace VeskGame

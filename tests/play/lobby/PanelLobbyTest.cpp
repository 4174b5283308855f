/*
 * Opens the level select after passing some levels, then reads tiles, titles and previews as a
 * player would see them. The menu leads to tiles, a tile to its list of levels, and a level to the
 * battle. Previews are judged by counting their shapes against the layouts stored for the level.
 */
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/UIController.h"
#include "play/levels/Layout.h"
#include "runtime/ui/Label.h"
#include "support/Harness.h"
#include "support/Level.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

class Lobby : public Level {
protected:
    /// Opens the level select with groups of two, so that few levels make several tiles.
    void Open(const std::vector<int>& stars) {
        BootToMenu([&] {
            Settings().PreviewLevelBattle = 2;
            PassLevels(stars);
        });
        Tap("Levels");
        RunFrames(3);
    }

    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Label>()->Text(); }

    int ShapesIn(const std::string& item) {
        return static_cast<int>(std::ranges::count_if(Find(item + "/Preview").Children(), &Object::IsActive));
    }

    static ClientROTableGate Gate(int num) {
        return Battle().GetGateRO(TableConsts::GateTypes::Normal, TableConsts::DefaultChapterIdNormal, num).value();
    }
    static int CountOf(const std::string& layout) { return static_cast<int>(Layout::Read(layout)->size()); }
};

TEST_F(Lobby, ALockedTileOrLevelIgnoresPressesAndAnOpenOneIsPlayed) {
    Open({});
    // With nothing passed the second tile, levels 3 and 4, is locked.
    Tap(*Find("Tiles/Grid").Children().at(1));
    EXPECT_FALSE(IsShown("LevelList"));

    Tap("level_1-2");
    Tap("level_2");
    EXPECT_EQ(GetTopPanelIdStr(), "Window_Lobby");
    Tap("LevelList/Back");
    EXPECT_FALSE(IsShown("LevelList"));

    Tap("level_1-2");
    Tap("level_1");
    RunUntil([] { return IsPanelOpening(PanelId::Window_Battle); });
    EXPECT_EQ(Battle().CurrGateDataRO->Num, 1);
}

// A page of ten ends near the foot of the screen, a tall one too, and shows whole without scrolling.
TEST_F(Lobby, APageOfLevelsReachesNearTheFootOfAnyScreen) {
    const struct {
        Vec2 size;
        float topInset, bottomInset;
    } screens[] = {{{1080, 1920}, 0, 0}, {{1080, 2400}, 110, 70}};
    for (const auto& screen : screens) {
        screenSize = screen.size;
        topInset = screen.topInset;
        bottomInset = screen.bottomInset;
        // The game is booted anew for each screen, after the size and insets are set.
        BootToMenu();
        Tap("Levels");
        RunFrames(3);
        Tap(*Find("Tiles/Grid").Children().front());
        RunFrames(3);
        // World y grows upwards, and level_4 stands one row below level_1, which gives the height
        // of a row. The foot of level_10 may then lie less than half of that above the foot of the
        // list.
        const float rowStep = Find("level_1").WorldBox().min.y - Find("level_4").WorldBox().min.y;
        const float foot = Find("level_10").WorldBox().min.y - Find("LevelList/Levels").WorldBox().min.y;
        EXPECT_GE(foot, 0) << screen.size.y;
        EXPECT_LT(foot, rowStep / 2) << screen.size.y;
    }
}

TEST_F(Lobby, ShowsStarsPassesAndThePlayersSolution) {
    Open({2, 0});
    TurnWheel({0, 0}, 10);
    RunFor(1s);
    // Two levels of three stars each make 6.
    EXPECT_EQ(TextOf("level_1-2/Stars/Label"), "2/6");
    Tap("level_1-2");

    EXPECT_EQ(TextOf("LevelList/Title"), "LEVEL 1 - 2");
    // Counts passes and not stars: level 2 has none and still counts.
    EXPECT_EQ(TextOf("Summary/Progress/Label"), "2/2");
    EXPECT_TRUE(IsShown("level_1/Star2") && !IsShown("level_1/Star3"));
    EXPECT_TRUE(IsShown("level_2/Passed") && !IsShown("level_2/Star1"));
    // A passed level draws the player's pieces as well as the fixed ones; an unpassed one, such as
    // level 3 below, draws the fixed ones alone.
    EXPECT_EQ(ShapesIn("level_2"), CountOf(Gate(2).OrderFixed) + CountOf(Gate(2).OrderCand));

    Tap("LevelList/Back");
    Tap(*Find("Tiles/Grid").Children().at(1));
    EXPECT_FALSE(IsShown("level_3/Passed"));
    EXPECT_EQ(ShapesIn("level_3"), CountOf(Gate(3).OrderFixed));
}

TEST_F(Lobby, ASolutionThatCannotBeReadFallsBackOnTheFixedShapes) {
    Open({3});
    auto save = Battle().GetGateRW(TableConsts::GateTypes::Normal, TableConsts::DefaultChapterIdNormal, 1).value();
    // The text breaks off inside the first record. It has to be saved before the tile is tapped
    // and the preview drawn.
    save.OrderCand = R"([{"Id":)";
    MustWrite(Battle().UpdateLevelArchive(save));
    Tap("level_1-2");

    EXPECT_EQ(ShapesIn("level_1"), CountOf(Gate(1).OrderFixed));
    ExpectError("layout");
}

}  // namespace
}  // namespace VeskGame

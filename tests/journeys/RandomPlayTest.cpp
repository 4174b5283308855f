#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/ui/UIController.h"
#include "runtime/scene/Stage.h"
#include "support/EditorDriver.h"
#include "support/Environment.h"
#include "support/Game.h"
#include "support/RandomPlayer.h"

namespace VeskGame {
namespace {

size_t CountObjects(const Object& root) {
    size_t count = 1;
    for (const Object* child : root.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

/// A longer or another run is asked for with TOVALIN_FRAMES and TOVALIN_SEED.
class RandomPlay : public Game {
protected:
    void Play(std::function<void()> boot) {
        const int seed = FromEnvironment("TOVALIN_SEED", 1);
        SCOPED_TRACE(fmt::format("TOVALIN_SEED={} replays this", seed));
        RandomPlayer player(*this, seed, std::move(boot));
        EXPECT_NO_THROW(player.Play(FromEnvironment("TOVALIN_FRAMES", 6000)));
        fmt::print("Seed {} came through {}\n", seed, testing::PrintToString(player.scenesSeen));
    }
};

TEST_F(RandomPlay, TheGameNeitherThrowsNorGetsStuck) {
    Play([this] { Boot(); });
}

TEST_F(RandomPlay, TheEditorNeitherThrowsNorGetsStuck) {
    Play([this] { EditorDriver(*this).BootEditor(); });
    // The editor logs an error for each thing that it refuses. An exception has failed the test already.
    problems.clear();
}

TEST_F(RandomPlay, NoObjectsAreLeftBehindFromOneVisitOfASceneToTheNext) {
    const auto tour = [this] {
        std::vector<size_t> counts;
        for (const char* scene : {GlobalConsts::Scene_Battle, GlobalConsts::Scene_Building, GlobalConsts::Scene_Main}) {
            ChangeScene(scene);
            RunUntil([&] { return Stage::Current().SceneName() == scene && !IsPanelOpening(PanelId::Window_Loading); });
            RunFor(1s);
            counts.push_back(CountObjects(Stage::Current().Root()));
        }
        return counts;
    };
    BootToMenu();
    tour();
    const std::vector<size_t> second = tour();
    EXPECT_EQ(tour(), second);
}

}  // namespace
}  // namespace VeskGame

#include <malloc.h>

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

constexpr size_t MostHeapGrowth = 256 * 1024;

size_t CountObjects(const Object& root) {
    size_t count = 1;
    for (const Object* child : root.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

/// The bytes that the heap holds, or none where a sanitizer keeps the heap in its own way.
size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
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

TEST_F(RandomPlay, NoObjectsOrMemoryAreLeftBehindFromOneVisitOfASceneToTheNext) {
    struct Visit {
        size_t objects = 0;
        size_t heap = 0;
    };
    const auto tour = [this] {
        std::vector<Visit> visits;
        for (const char* scene : {GlobalConsts::Scene_Battle, GlobalConsts::Scene_Building, GlobalConsts::Scene_Main}) {
            ChangeScene(scene);
            RunUntil([&] { return Stage::Current().SceneName() == scene && !IsPanelOpening(PanelId::Window_Loading); });
            RunFor(1s);
            visits.push_back({CountObjects(Stage::Current().Root()), HeapInUse()});
        }
        return visits;
    };
    BootToMenu();
    tour();
    const std::vector<Visit> second = tour();
    const std::vector<Visit> third = tour();
    for (size_t scene = 0; scene < third.size(); ++scene) {
        EXPECT_EQ(third[scene].objects, second[scene].objects) << scene;
        // Caches of texts and pictures are full by the second visit; what a third adds is left behind.
        if (second[scene].heap > 0) {
            EXPECT_LT(third[scene].heap, second[scene].heap + MostHeapGrowth) << scene;
        }
    }
}

}  // namespace
}  // namespace VeskGame

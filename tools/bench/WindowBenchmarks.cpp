/*
 * Measures how long the game's windows take to open, each in the scene where it belongs.
 * OpenWindow switches back and forth between the window and another one, through TimeShowing.
 * LevelSelect instead builds a fresh game for every iteration, lengthens the chapter and marks it
 * as passed, so that it times a first opening with a chosen amount of data.
 */
#include "bench/Timing.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/sql/Connection.h"
#include "core/ui/UIController.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;

void GoToMenu(Harness& game) {
    game.BootToMenu();
}

void GoToLevel(Harness& game) {
    LevelPlayer(game).EnterLevel(3);
}

void GoToRooms(Harness& game) {
    game.BootToMenu();
    ChangeScene(GlobalConsts::Scene_Building);
    // The scene change goes on over several frames, and its loading window must be gone before
    // anything is timed.
    game.RunUntil([] { return !IsPanelOpening(PanelId::Window_Loading); });
}

/// A window that comes with its scene has been made by then, so its first time here is a return to it.
void OpenWindow(benchmark::State& state, PanelId id, void (*goToScene)(Harness&), PanelId other) {
    Harness game;
    goToScene(game);
    // If the window is already up, opening it again would measure nothing new, so the other one is
    // brought up first.
    if (IsPanelOpening(id)) {
        OpenPanel(other);
    }
    // Hiding means opening the other window, so that each timed call has to bring this one back.
    TimeShowing(
        state, game, [&] { OpenPanel(id); }, [&] { OpenPanel(other); });
    // Without this check, a window that failed to open would pass for a very fast one.
    if (!IsPanelOpening(id)) {
        throw std::runtime_error(GetPanelIdStr(id) + " did not open");
    }
}

// The name serves as both the label and the panel: Shop with Login gives OpenWindow/Shop, which
// opens Window_Shop and goes back to Window_Login. The two must differ.
#define WINDOW_BENCHMARK(Name, goToScene, Other)                                                    \
    BENCHMARK_CAPTURE(OpenWindow, Name, PanelId::Window_##Name, goToScene, PanelId::Window_##Other) \
        ->UseManualTime()                                                                           \
        ->Iterations(10)

WINDOW_BENCHMARK(Login, GoToMenu, Shop);
WINDOW_BENCHMARK(Lobby, GoToMenu, Login);
WINDOW_BENCHMARK(DLC, GoToMenu, Login);
WINDOW_BENCHMARK(Shop, GoToMenu, Login);
WINDOW_BENCHMARK(BuyResource, GoToMenu, Login);
WINDOW_BENCHMARK(Skin, GoToMenu, Login);
WINDOW_BENCHMARK(Ranking, GoToMenu, Login);
WINDOW_BENCHMARK(Battle, GoToLevel, Pause);
WINDOW_BENCHMARK(Pause, GoToLevel, Battle);
WINDOW_BENCHMARK(GameWin, GoToLevel, Battle);
WINDOW_BENCHMARK(GameLose, GoToLevel, Battle);
WINDOW_BENCHMARK(Building, GoToRooms, Shop);

/// Fills the normal chapter up to that many levels with copies of one.
void GrowChapter(const Harness& game, int levelCount) {
    const std::string chapter = TableConsts::DefaultChapterIdNormal;
    const BattleProxy& battle = LevelPlayer::Battle();
    // Level 3 lends its time and shapes to the copies. If it cannot be found, value() throws.
    const ClientROTableGate model = battle.GetGateRO(GateTypes::Normal, chapter, 3).value();
    std::vector<ClientROTableGate> copies;
    // Numbering goes on after the last existing level: from 150 levels to 180, it adds 151 to 180.
    for (int num = battle.GetTotalLevel(GateTypes::Normal, chapter) + 1; num <= levelCount; ++num) {
        copies.push_back(ClientROTableGate::Create(GateTypes::Normal, chapter, num, model.PassTime, model.OrderFixed,
                                                   model.OrderCand, 0));
    }
    Sql::Connection levels(game.dataFolder.path / (Settings().ClientGateRODBName + ".db"), Sql::OpenFlags::ReadWrite);
    levels.Key(GlobalVariables::KeyDB);
    // The rows are written through a connection of their own, and the count is then asked of the
    // game, which proves that it sees them. A chapter that is already longer than asked gets no
    // copies and fails here too.
    if (!levels.InsertAll(copies) || battle.GetTotalLevel(GateTypes::Normal, chapter) != levelCount) {
        throw std::runtime_error(fmt::format("the chapter cannot be given {} levels", levelCount));
    }
}

/// Saves that many levels as passed, in one write.
void PassChapter(int levelCount) {
    const std::string chapter = TableConsts::DefaultChapterIdNormal;
    const ClientROTableGate model = LevelPlayer::Battle().GetGateRO(GateTypes::Normal, chapter, 3).value();
    std::vector<ClientRWTableGate> results;
    for (int num = 1; num <= levelCount; ++num) {
        results.push_back(ClientRWTableGate::Create(GateTypes::Normal, chapter, num, LevelProgress::MostStars, 0,
                                                    model.OrderFixed, model.OrderCand));
    }
    // Older results are removed first, so that exactly the levels from 1 to levelCount count as
    // passed. If that fails, nothing is inserted.
    if (!ProgressDB().DeleteAll<ClientRWTableGate>() || !ProgressDB().InsertAll(results)) {
        throw std::runtime_error("the passed levels cannot be saved");
    }
}

/// The first opening of the level select, for a player who has passed every level of a chapter that long.
void LevelSelect(benchmark::State& state) {
    const auto levelCount = static_cast<int>(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        // A new game each time makes every opening a first one. Booting and filling the tables
        // stay out of the result, since only the time set by hand counts.
        Harness game;
        game.BootToMenu();
        GrowChapter(game, levelCount);
        PassChapter(levelCount);
        RunDrawnFrame(game);
        state.SetIterationTime(TimeToShow(game, [] { OpenPanel(PanelId::Window_Lobby); }));
        RequireNoProblems(game);
    }
}
// Two lengths show how the opening time grows with the number of levels.
BENCHMARK(LevelSelect)->Arg(180)->Arg(2000)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace VeskGame

/*
 * Shows what follows or interrupts a level: winning, losing, the pause and the tutorials. Wins are
 * really played through with the level's solution, while the other windows are simply opened over
 * a level just entered.
 */
#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

// Takes OpenPanel or OpenDialog as `open`, since the two share a signature, and passes no data.
void ShowOverLevel(Harness& game, void (*open)(PanelId, std::any), PanelId id) {
    LevelPlayer(game).EnterLevel(3);
    open(id, {});
}

void Win(Harness& game, int level) {
    LevelPlayer player(game);
    player.EnterLevel(level);
    player.PlaySolution();
    // Waits for the window itself, as the time a level takes to settle varies; the second after it
    // is for its entrance.
    game.RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    game.RunFor(1s);
}

}  // namespace

GALLERY_SCREEN(Win) {
    Win(game, 2);
}

GALLERY_SCREEN(WinWithExtraChapters) {
    game.AdvanceClock(2s);
    // Round brackets make ten levels of three stars; braces would make the two values 10 and 3.
    game.BootToMenu([] { PassLevels(std::vector(10, 3)); });
    Win(game, 3);
}

GALLERY_SCREEN(WinThenQuit) {
    Win(game, 3);
    game.PressKey(Key::Back);
    game.RunFor(0.5s);
}

GALLERY_SCREEN(CollectStar) {
    LevelPlayer(game).EnterLevel(3);
    // Set before the dialog opens, so that it finds two stars.
    LevelPlayer::Battle().CurrStar = 2;
    OpenDialog(PanelId::Dialog_CollectStar);
    game.RunFor(0.5s);
}

GALLERY_SCREEN(Lose) {
    ShowOverLevel(game, OpenPanel, PanelId::Window_GameLose);
}

GALLERY_SCREEN(Pause) {
    ShowOverLevel(game, OpenPanel, PanelId::Window_Pause);
}

GALLERY_SCREEN(TutorialHand) {
    LevelPlayer(game).EnterLevel(1);
    game.RunFor(0.8s);
}

GALLERY_SCREEN(TutorialBattle) {
    ShowOverLevel(game, OpenDialog, PanelId::Dialog_BattleTutorial);
}

GALLERY_SCREEN(TutorialEgg) {
    ShowOverLevel(game, OpenDialog, PanelId::Dialog_EggTutorial);
}

GALLERY_SCREEN(TutorialSwitchList) {
    ShowOverLevel(game, OpenDialog, PanelId::Dialog_SwitchListTutorial);
}

}  // namespace VeskGame

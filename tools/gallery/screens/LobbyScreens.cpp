/*
 * Shows the level lobby after PassLevels has written a row of star counts during the boot.
 */
#include "gallery/GalleryScreen.h"
#include "support/Progress.h"

namespace VeskGame {

GALLERY_SCREEN(LobbyTiles) {
    game.BootToMenu([] { PassLevels({3, 3, 2, 3, 1, 3, 3, 2, 3, 3, 3, 2, 3}); });
    game.Tap("Levels");
    game.RunFrames(3);
    game.TurnWheel({0, 0}, 5);
}

GALLERY_SCREEN(LobbyLevels) {
    game.BootToMenu([] { PassLevels({3, 3, 2, 3, 1, 0, 3}); });
    game.Tap("Levels");
    game.RunFrames(3);
    // The three frames before this let the grid fill; front() needs at least one tile.
    game.Tap(*game.Find("Tiles/Grid").Children().front());
}

GALLERY_SCREEN(LobbyLevelsGerman) {
    game.languageColumn = "DE";
    ShowLobbyLevels(game);
}

}  // namespace VeskGame

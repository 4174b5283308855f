/*
 * Shows the main menu, plain, with savings or with the frame rate, and the loading scene.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"

namespace VeskGame {

GALLERY_SCREEN(Menu) {
    game.BootToMenu();
}

// Four digits and five, which some languages group differently.
GALLERY_SCREEN(MenuWithSavings) {
    game.BootToMenu([] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) {
            account.Coin = 1240;
            account.Hint = 12400;
        }));
    });
}

GALLERY_SCREEN(Loading) {
    game.BootToMenu();
    OpenSceneLoading({});
}

GALLERY_SCREEN(MenuWithFrameRate) {
    game.BootToMenu();
    OpenDialog(PanelId::Attach_FPS);
    // Runs for two seconds so that the display has frames behind it to measure before the picture
    // is taken.
    game.RunFor(2s);
}

}  // namespace VeskGame

#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"

namespace VeskGame {

GALLERY_SCREEN(Menu) {
    game.BootToMenu();
}

GALLERY_SCREEN(Loading) {
    game.BootToMenu();
    OpenSceneLoading({});
}

GALLERY_SCREEN(MenuWithFrameRate) {
    game.BootToMenu();
    OpenDialog(PanelId::Attach_FPS);
    game.RunFor(2s);
}

}  // namespace VeskGame

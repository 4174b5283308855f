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

}  // namespace VeskGame

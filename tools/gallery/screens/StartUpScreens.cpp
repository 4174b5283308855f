#include "core/app/GameInfo.h"
#include "gallery/GalleryScreen.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

GALLERY_SCREEN(Launch) {
    game.Launch(GameInfo());
    // Start-up waits on scaled time, so it goes no further than its first picture.
    Time::SetScale(0);
}

}  // namespace VeskGame

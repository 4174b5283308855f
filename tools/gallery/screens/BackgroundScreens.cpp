/*
 * Shows the skin backgrounds in an otherwise empty world, each behind the same sea and stack so
 * that they can be compared. An id picks the image, and the mode says whether it is tiled or
 * covers the view as one picture.
 */
#include <fmt/format.h>

#include "gallery/GalleryScreen.h"

namespace VeskGame {
namespace {

/// With a stack in front, to judge how well shapes stand out.
void ShowBackground(Harness& game, int id, std::string_view mode) {
    game.BootEmpty();
    // Doubled braces come out of fmt as single ones; only the two plain {} take the id and the
    // mode.
    game.AddToWorld(
        fmt::format("{{at: [0, 0, 9], Stretch: {{}}, Texture: {{image: Skin/Skin_BG/{}, mode: {}}}}}", id, mode));
    game.AddToWorld("use: Scenery/Sea");
    game.AddToWorld("{at: [0, -2], Sprite: {image: Title/stack}}");
}

void ShowTiles(Harness& game, int id) {
    ShowBackground(game, id, "tiled");
}

void ShowPicture(Harness& game, int id) {
    ShowBackground(game, id, "cover");
    // The effect shares its id with the background, so a new picture needs both assets under one
    // number.
    game.AddToWorld(fmt::format("{{at: [0, 0, 8], use: SceneEfx/{}}}", id));
}

}  // namespace

GALLERY_SCREEN(BackgroundSeaside) {
    ShowPicture(game, 40300001);
}

GALLERY_SCREEN(BackgroundSweetShop) {
    ShowTiles(game, 40300002);
}

GALLERY_SCREEN(BackgroundLanternNight) {
    ShowPicture(game, 40300003);
}

GALLERY_SCREEN(BackgroundSketchbook) {
    ShowTiles(game, 40300004);
}

GALLERY_SCREEN(BackgroundSnowyPeaks) {
    ShowPicture(game, 40300005);
}

GALLERY_SCREEN(BackgroundJungle) {
    ShowTiles(game, 40300006);
}

}  // namespace VeskGame

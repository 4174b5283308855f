/*
 * Shows the level editor and the pictures of the capture tool. EditorDriver boots the editor and
 * places pieces, while the store pictures come from one tool in which a single named object is
 * switched on. The German variants first run the English screen and then change the language, so
 * they also show that texts already on screen follow the change.
 */
#include "core/data/DBManager.h"
#include "core/data/chapters/ChapterFolder.h"
#include "core/services/ToolLang.h"
#include "editor/tools/CaptureTool.h"
#include "gallery/GalleryScreen.h"
#include "runtime/scene/Stage.h"
#include "support/EditorDriver.h"
#include "support/Harness.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

/// The editor on a copy of the game's first levels.
void OpenLevelPage(Harness& game) {
    constexpr int LevelCount = 20;
    EditorDriver driver(game);
    driver.BootEditor();
    // Copies the levels numbered up to 20 into the editor, each as a level of its own. They must
    // exist before the tap below opens the page that lists them.
    for (ClientROTableGate& gate :
         LevelsDB().Table<ClientROTableGate>().Where(Sql::Column(&ClientROTableGate::Num) <= LevelCount).All()) {
        MustWrite(EditorDriver::Editor().CreateLevel(gate));
    }
    game.Tap("Toggle1");
}

// Starts a test with a box at -2.2 and an egg in the middle, both dropped from the same height.
// EditorTest and EditorFailed go on from here.
void StartEggLevel(EditorDriver& driver) {
    driver.BootEditor();
    driver.StartTestOnPlatform();
    driver.PlaceAndDrop(ShapeIds::Box, {-2.2f, -1.9f});
    driver.PlaceAndDrop(ShapeIds::Egg, {0, -1.9f});
}

void SelectGerman() {
    // Changes the language of the running editor, so it is called after the screen has been built.
    Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn("DE"));
}

void ShowStorePicture(Harness& game, const std::string& name) {
    game.Launch(CaptureToolInfo());
    // Hides the tool's own controls, which would otherwise be in the picture; StoreTool leaves
    // them on.
    game.Find("Capture").SetActive(false);
    game.Find("UI_Root/Camera").Find(name)->SetActive(true);
}

}  // namespace

GALLERY_SCREEN(EditorLevels) {
    OpenLevelPage(game);
}

GALLERY_SCREEN(EditorFixed) {
    OpenLevelPage(game);
    game.Tap("level_3");
}

GALLERY_SCREEN(EditorTest) {
    EditorDriver driver(game);
    StartEggLevel(driver);
    // Placed but not dropped, unlike the box and the egg before it.
    driver.Place(ShapeIds::Ball, {2, 1});
}

GALLERY_SCREEN(EditorLevelsGerman) {
    ShowEditorLevels(game);
    SelectGerman();
}

GALLERY_SCREEN(EditorTestGerman) {
    ShowEditorTest(game);
    SelectGerman();
}

GALLERY_SCREEN(EditorFailed) {
    EditorDriver driver(game);
    StartEggLevel(driver);
    driver.Save();
}

GALLERY_SCREEN(EditorFailedGerman) {
    ShowEditorFailed(game);
    SelectGerman();
}

GALLERY_SCREEN(EditorSaved) {
    EditorDriver driver(game);
    driver.BootEditor();
    driver.StartTestOnPlatform();
    driver.PlaceAndDrop(ShapeIds::Box, {0, -1.9f});
    // Marks the target before saving, a step that EditorFailed leaves out.
    game.Tap("MakeTarget");
    driver.Save();
}

GALLERY_SCREEN(StoreTool) {
    game.Launch(CaptureToolInfo());
}

GALLERY_SCREEN(StoreStack) {
    ShowStorePicture(game, "Stack");
}

GALLERY_SCREEN(StoreBalance) {
    ShowStorePicture(game, "Balance");
}

GALLERY_SCREEN(StoreEgg) {
    ShowStorePicture(game, "Egg");
}

GALLERY_SCREEN(StoreSpikes) {
    ShowStorePicture(game, "Spikes");
}

GALLERY_SCREEN(StoreHint) {
    ShowStorePicture(game, "Hint");
}

GALLERY_SCREEN(StoreSkins) {
    ShowStorePicture(game, "Skins");
}

GALLERY_SCREEN(StoreRoom) {
    ShowStorePicture(game, "Room");
}

GALLERY_SCREEN(StoreStars) {
    ShowStorePicture(game, "Stars");
}

}  // namespace VeskGame

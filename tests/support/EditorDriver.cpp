/*
 * Works the level editor by taps and keys sent through the harness, so its controls take part in
 * each test. World points are turned into canvas points before they are tapped. BootEditor comes
 * first, since the other steps act on the level page it waits for.
 */
#include "support/EditorDriver.h"

#include "core/app/DataProxyManager.h"
#include "core/app/GameInfo.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/UIController.h"
#include "editor/levels/EditorOptions.h"
#include "runtime/ui/TextInput.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

constexpr float PixelsPerUnit = 100;

}  // namespace

void EditorDriver::BootEditor() {
    game.Boot([this] { EditorOptions::Current() = {.levelsFolder = LevelsFolder(), .isOpenedAtStart = true}; });
    AwaitLevelPage();
}

void EditorDriver::AwaitLevelPage() {
    game.RunUntil([this] { return game.IsShown("LevelPage") && !IsPanelOpening(PanelId::Window_Loading); });
    game.RunFrames(3);
}

void EditorDriver::Fill(const std::string& input, const std::string& text) {
    game.Tap(input);
    // With the caret at the end, Backspace can reach all the old text.
    game.PressKey(Key::End);
    while (!game.Find(input).GetComponent<TextInput>()->Text().empty()) {
        game.PressKey(Key::Backspace);
    }
    game.Type(text);
    game.PressKey(Key::Enter);
}

void EditorDriver::Place(const std::string& shapeId, Vec2 point) {
    game.Tap("Palette/Shape" + shapeId);
    // World point (0, -4) becomes canvas point (0, -400).
    game.TapAt(point * PixelsPerUnit);
}

void EditorDriver::PlaceAndDrop(const std::string& shapeId, Vec2 point) {
    Place(shapeId, point);
    // The secondary button lets go of the held shape, and a second of game time lets it fall.
    game.PressAt(point * PixelsPerUnit, PointerButton::Secondary);
    game.Release(PointerButton::Secondary);
    game.RunFor(1s);
}

void EditorDriver::StartTestOnPlatform() {
    game.Tap("New");
    game.RunFrames(2);
    Fill("Width/Input", "3.5");
    Place(ShapeIds::Stone, {0, -4});
    game.Tap("Test");
    game.Tap("Default");
}

bool EditorDriver::Save() {
    game.Tap("Save");
    // Continue is awaited for either verdict; only Saved tells success.
    game.RunUntil([this] { return game.IsShown("Continue"); });
    return game.IsShown("Saved");
}

GateEditorProxy& EditorDriver::Editor() {
    return *GetProxy<GateEditorProxy>();
}

}  // namespace VeskGame

#pragma once

#include <string>

#include "editor/levels/GateEditorProxy.h"
#include "support/Harness.h"

namespace VeskGame {

/// Works the level editor through its controls, on chapter folders of its own. Points are world units.
class EditorDriver {
public:
    explicit EditorDriver(Harness& game) : game(game) {}

    Path LevelsFolder() const { return game.dataFolder.path / "chapters"; }
    /// Starts as the editor's program does, and stops at the level page.
    void BootEditor();
    void AwaitLevelPage();

    void Fill(const std::string& input, const std::string& text);
    /// Makes a shape at the point: a fixed one, or in a test play a held one.
    void Place(const std::string& shapeId, Vec2 point);
    void PlaceAndDrop(const std::string& shapeId, Vec2 point);
    /// A new level with a wide stone whose top lies at y -3, in its test play.
    void StartTestOnPlatform();
    /// Presses the save button and waits for the verdict.
    bool Save();

    static GateEditorProxy& Editor();

private:
    Harness& game;
};

}  // namespace VeskGame

#pragma once

#include "editor/levels/GateEditorModeBase.h"

namespace VeskGame {

/// The test play, whose shapes become the level's tray and its hint.
class GateEditorModePlay : public GateEditorModeBase {
public:
    GateEditorModePlay() : GateEditorModeBase(GlobalConsts::EditorModeTypes::PlayMode) {}

    using GameModeBase::CreateItem;
    WidgetShapeItem& CreateItem(const std::string& shapeId);
    void Clear() override;
    void DeleteActived() override;
    /// The left button holds a new shape or moves the held one; the right button drops it.
    void HandlerTouch(Vec3 battlePos, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) override;

    /// Holds the shape in the air, and stops all others until it is dropped.
    void EnterGhost(WidgetShapeItem& item);
    void ExitGhost();
    bool IsTouchInGhostItem() const;

    Ref<WidgetShapeItem> GhostItem;

private:
    void HandlePress(Vec3 battlePos, const WidgetShapesFixed& palette, WidgetShapesFixedParam& panel);
};

}  // namespace VeskGame

#pragma once

#include "editor/levels/GateEditorModeBase.h"

namespace VeskGame {

/// The mode in which the designer places the shapes that a level starts with.
class GateEditorModeFixed : public GateEditorModeBase {
public:
    GateEditorModeFixed() : GateEditorModeBase(GlobalConsts::EditorModeTypes::FixedMode) {}

    using GameModeBase::CreateItem;
    WidgetShapeItem& CreateItem(const std::string& shapeId);
    WidgetShapeItem& CreateItem(std::shared_ptr<ShapeParamData> record);
    /// A copy of one shape of the stored solution, which touches nothing and is not saved.
    WidgetShapeItem& CreateTipItem(std::shared_ptr<ShapeParamData> record);
    void ShowTip(bool isVisible);
    void ClearTips();

    /// A target on a played shape. It lasts only as long as that test play.
    void MakeTargetItem(const WidgetShapeItem& source);
    void ClearPlayModeMade();

    void DeleteActived() override;
    WidgetShapeItem* QueryTouchInItem() const;
    /// A press adds a shape or selects one; a press on the selection drags it.
    void HandlerTouch(Vec3 battlePos, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) override;

    Items AddedTipItems;
    bool IsMovable = false;

private:
    void HandlePress(Vec3 battlePos, const WidgetShapesFixed& palette, WidgetShapesFixedParam& panel);
};

}  // namespace VeskGame

#pragma once

#include "core/ui/lists/WidgetGridItem.h"
#include "play/levels/ShapeParamData.h"

namespace VeskGame {

class Label;
class Sprite;

/// One shape of the tray.
struct WidgetShapeListItemData : WidgetGridData {
    std::shared_ptr<ShapeParamData> ParamData;
    bool IsDrop = false;
};

/// Shows a shape that is still to be dropped, in its own proportions and with its size beneath it.
class WidgetShapeListItem : public WidgetGridItemOf<WidgetShapeListItemData> {
public:
    void Fields(FieldList& fields) override;

    /// Takes up a cell of that size, and is marked when it is the next to be dropped.
    void Arrange(Vec2 cell, bool isNext);

protected:
    void Fill(WidgetShapeListItemData& row) override;

private:
    Ref<Label> labelSize;
    Ref<Sprite> spritePreview;
    Ref<Sprite> spritePreviewShadow;
    Ref<Object> goNextMark;

    Vec2 shapeScale{1};
};

}  // namespace VeskGame

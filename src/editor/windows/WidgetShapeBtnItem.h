#pragma once

#include <string>

#include "play/shapes/WidgetShapeBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// A button of the palette, which stands for one kind of shape.
class WidgetShapeBtnItem : public WidgetShapeBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

    std::string shapeId;
    bool IsActived = false;
    Callback<WidgetShapeBtnItem&> OnItemClick;

private:
    void OnBtnItemClick();

    Ref<Object> goActiveBG;
};

}  // namespace VeskGame

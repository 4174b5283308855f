#include "editor/windows/WidgetShapesFixed.h"

#include "core/common/Hierarchy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapesFixed);

void WidgetShapesFixed::OnBegin() {
    WidgetBase::OnBegin();
    for (WidgetShapeBtnItem* button : GetAllChildRecursiveByType<WidgetShapeBtnItem>(Owner())) {
        BtnItems.emplace_back(button);
        if (button->shapeId.empty()) {
            Log::Error("按钮未设定形状id错误！");
        } else {
            button->OnItemClick = Bind(this, &WidgetShapesFixed::OnItemClick);
        }
    }
    if (!BtnItems.empty()) {
        ActiveItem(*BtnItems.front());
    }
}

void WidgetShapesFixed::ActiveItem(WidgetShapeBtnItem& button) {
    SelectedBtn = &button;
    for (const auto& item : BtnItems) {
        item->IsActived = item == SelectedBtn;
        item->Refresh();
    }
}

}  // namespace VeskGame

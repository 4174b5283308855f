#pragma once

#include <vector>

#include "editor/windows/WidgetShapeBtnItem.h"

namespace VeskGame {

/// The palette, which says what kind of shape the next press makes.
class WidgetShapesFixed : public WidgetBase {
public:
    void OnBegin() override;
    void ActiveItem(WidgetShapeBtnItem& button);

    std::vector<Ref<WidgetShapeBtnItem>> BtnItems;
    Ref<WidgetShapeBtnItem> SelectedBtn;

private:
    void OnItemClick(WidgetShapeBtnItem& button) { ActiveItem(button); }
};

}  // namespace VeskGame

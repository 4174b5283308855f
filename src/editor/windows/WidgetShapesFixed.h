#pragma once

#include <string>
#include <vector>

#include "editor/windows/WidgetShapeBtnItem.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {

/// The palette, which says what kind of shape the next press makes. It offers every kind of shape, a line of stones
/// followed by `fixedRoles` and a line of monsters followed by `droppedRoles`, in the cells of its `Grid`.
class WidgetShapesFixed : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void ActiveItem(WidgetShapeBtnItem& button);

    std::vector<Ref<WidgetShapeBtnItem>> BtnItems;
    Ref<WidgetShapeBtnItem> SelectedBtn;

private:
    void MakeButtons();
    void OnItemClick(WidgetShapeBtnItem& button) { ActiveItem(button); }

    /// Made with the parameter `id`.
    TemplatePath shapeButton;
    std::vector<std::string> fixedRoles;
    std::vector<std::string> droppedRoles;
    /// The width that the lines may take, in the palette's space.
    float width = 1056;
};

}  // namespace VeskGame

/*
 * Builds the palette's buttons, sizes their grid and keeps one button selected. `OnBegin` has to
 * make the buttons first, since it then collects them from the objects beneath the palette, and at
 * last it selects the first one. A click goes through `OnItemClick` to `ActiveItem`.
 */
#include "editor/windows/WidgetShapesFixed.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "core/common/Hierarchy.h"
#include "play/shapes/ShapeKinds.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Grid.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapesFixed);

void WidgetShapesFixed::Fields(FieldList& fields) {
    fields.Add("shapeButton", shapeButton);
    fields.Add("fixedRoles", fixedRoles);
    fields.Add("droppedRoles", droppedRoles);
    fields.Add("width", width);
}

void WidgetShapesFixed::MakeButtons() {
    std::vector<std::string> ids;
    const auto kinds = ShapeKinds::All();
    std::ranges::transform(kinds, std::back_inserter(ids), &ShapeKind::stoneId);
    ids.insert(ids.end(), fixedRoles.begin(), fixedRoles.end());
    // Taken before the second line is appended, this is the length of the first: 6 stones and 2
    // fixed roles give 8. With 6 monsters and 1 dropped role there are 15 ids, which leaves 15 - 8
    // = 7 for the second line, so the grid gets 8 columns.
    const int columns = static_cast<int>(ids.size());
    std::ranges::transform(kinds, std::back_inserter(ids), &ShapeKind::monsterId);
    ids.insert(ids.end(), droppedRoles.begin(), droppedRoles.end());
    for (const std::string& id : ids) {
        Templates::InstantiateText(fmt::format("{{use: {}, with: {{id: {}}}}}", shapeButton.path, id), Owner());
    }
    auto& grid = *Owner().GetComponent<Grid>();
    grid.columns = std::max(columns, static_cast<int>(ids.size()) - columns);
    // The palette only ever shrinks: 12 columns of 100 need 1200, which a width of 1056 scales to
    // 0.88, while 8 columns keep the scale 1.
    Owner().scale = Vec2(std::min(1.0f, width / (grid.cell.x * static_cast<float>(grid.columns))));
}

void WidgetShapesFixed::OnBegin() {
    WidgetBase::OnBegin();
    MakeButtons();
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

/*
 * Places, selects, drags and deletes the fixed shapes of a level. Presses over the field reach
 * HandlerTouch, which leaves the press itself to HandlePress and moves the selection in later
 * frames while IsMovable holds. Tips are built by the same path as normal shapes but are kept in
 * AddedTipItems, away from saving, numbering and touch. Targets made during a test play do join
 * AddedItems, and carry a mark by which they are removed later.
 */
#include "editor/levels/GateEditorModeFixed.h"

#include <algorithm>

#include "editor/windows/WidgetShapesFixed.h"
#include "editor/windows/WidgetShapesFixedParam.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/Log.h"
#include "runtime/physics/Collider.h"
#include "runtime/system/Input.h"

namespace VeskGame {

WidgetShapeItem& GateEditorModeFixed::CreateItem(const std::string& shapeId) {
    return CreateItem(NextRecord(shapeId, TableConsts::BodyTypes::Fixed));
}

WidgetShapeItem& GateEditorModeFixed::CreateItem(std::shared_ptr<ShapeParamData> record) {
    return CreateNumberedItem(std::move(record));
}

WidgetShapeItem& GateEditorModeFixed::CreateTipItem(std::shared_ptr<ShapeParamData> record) {
    constexpr float TipAlpha = 0.45f;
    WidgetShapeItem& item = CreateItem(std::move(record));
    item.IsTipInEditor = true;
    item.Refresh();
    item.Owner().alpha = TipAlpha;
    // Creation has just put the shape at the end of AddedItems, so popping the last entry takes
    // out this very one. Nothing else may be added between the two steps.
    AddedItems.pop_back();
    AddedTipItems.emplace_back(item);
    return item;
}

void GateEditorModeFixed::ShowTip(bool isVisible) {
    for (const auto& item : AddedTipItems) {
        item->Owner().SetActive(isVisible);
    }
}

void GateEditorModeFixed::ClearTips() {
    // The list is emptied before the objects are destroyed, and an entry whose shape is already
    // gone is skipped.
    for (const auto& item : std::exchange(AddedTipItems, {})) {
        if (item) {
            item->Owner().Destroy();
        }
    }
}

void GateEditorModeFixed::MakeTargetItem(const WidgetShapeItem& source) {
    WidgetShapeItem& target = CreateItem(GlobalConsts::Battle_Shape_ID_Target);
    target.SaveControlParam(*source.ParamData);
    target.MoveToPos(source.Owner().WorldPosition());
    // This mark is what ClearPlayModeMade looks for. Without it the target would stay as if the
    // designer had placed it.
    target.MakeSrc = GlobalConsts::EditorMakeTypes::MakeTargetBtn;
    ActiveItem(&target);
}

void GateEditorModeFixed::ClearPlayModeMade() {
    // The object is destroyed in the same pass that drops its entry, so the list keeps no entry
    // for a destroyed target.
    std::erase_if(AddedItems, [](const auto& item) {
        const bool isMadeInPlay = item->MakeSrc == GlobalConsts::EditorMakeTypes::MakeTargetBtn;
        if (isMadeInPlay) {
            item->Owner().Destroy();
        }
        return isMadeInPlay;
    });
}

void GateEditorModeFixed::DeleteActived() {
    GameModeBase::DeleteActived();
    // Closes the gap in the numbers: after the shape with index 1 of 0 to 3 is deleted, 2 and 3
    // become 1 and 2. NextRecord takes the list's size as the next index, which would otherwise
    // repeat one in use.
    int index = 0;
    for (const auto& item : AddedItems) {
        item->ParamData->Index = index++;
        item->UpdateIndex();
    }
}

WidgetShapeItem* GateEditorModeFixed::QueryTouchInItem() const {
    for (const Collider* hit : GetTouchItems()) {
        auto* item = hit->Owner().GetComponent<WidgetShapeItem>();
        // The pointer may also be over tips or played shapes. Those are not in AddedItems and are
        // passed over, and the first fixed shape in the order of the hits wins.
        if (item && std::ranges::any_of(AddedItems, [item](const auto& added) { return added.Get() == item; })) {
            return item;
        }
    }
    return nullptr;
}

void GateEditorModeFixed::HandlerTouch(Vec3 battlePos, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) {
    const Input& input = Input::Current();
    if (input.IsHeld(PointerButton::Secondary)) {
        return;
    }
    if (input.WasPressed()) {
        HandlePress(battlePos, palette, panel);
    } else if (IsMovable && ActivedItem) {
        ActivedItem->MoveToPos(battlePos);
    }
}

void GateEditorModeFixed::HandlePress(Vec3 battlePos, const WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) {
    if (WidgetShapeItem* item = QueryTouchInItem()) {
        // Compared before ActiveItem changes the selection. A press on an unselected shape thus
        // selects it without moving it, and a further press on it starts the drag.
        IsMovable = item == ActivedItem.Get();
        ActiveItem(item);
        panel.UpdateParam(*item->ParamData);
        return;
    }
    // A new shape may be dragged within the press that made it. If no palette button is selected,
    // the selection is cleared below, and HandlerTouch then has nothing to move.
    IsMovable = true;
    if (palette.SelectedBtn) {
        ActiveItem(&CreateItem(palette.SelectedBtn->shapeId));
        // A quick click is over before the shape could follow the pointer.
        ActivedItem->MoveToPos(battlePos);
    } else {
        Log::Error("未选中按钮错误！");
        ActiveItem(nullptr);
    }
    panel.UpdateParam(panel.ParamData);
}

}  // namespace VeskGame

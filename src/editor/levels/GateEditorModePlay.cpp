/*
 * Runs the test play, in which one shape at a time is held as the ghost and then dropped. A
 * primary press creates the ghost from the palette and the panel, and a secondary press lets it
 * go. While there is a ghost its body is static and the other played shapes are paused, so
 * whatever ends that state, by dropping or deleting, has to resume them.
 */
#include "editor/levels/GateEditorModePlay.h"

#include <algorithm>

#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "editor/windows/WidgetShapesFixed.h"
#include "editor/windows/WidgetShapesFixedParam.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/Log.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/Collider.h"
#include "runtime/system/Input.h"

namespace VeskGame {

WidgetShapeItem& GateEditorModePlay::CreateItem(const std::string& shapeId) {
    return CreateNumberedItem(NextRecord(shapeId, TableConsts::BodyTypes::Dynamic));
}

void GateEditorModePlay::Clear() {
    GameModeBase::Clear();
    GhostItem = nullptr;
}

void GateEditorModePlay::DeleteActived() {
    // Found out before the deletion, since afterwards the selection can no longer be compared with
    // the ghost.
    const bool isGhostDeleted = GhostItem && GhostItem == ActivedItem;
    GameModeBase::DeleteActived();
    if (isGhostDeleted) {
        // Nothing is left to drop, so the others would stay frozen.
        GhostItem = nullptr;
        Resume();
    }
}

void GateEditorModePlay::HandlerTouch(Vec3 battlePos, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) {
    const Input& input = Input::Current();
    if (!input.IsHeld()) {
        // The proxy also calls this when just the secondary button is held. The drop happens in
        // the frame of the press, and not while the primary button is down.
        if (input.WasPressed(PointerButton::Secondary)) {
            ExitGhost();
        }
    } else if (input.WasPressed()) {
        HandlePress(battlePos, palette, panel);
    } else if (ActivedItem) {
        ActivedItem->MoveToPos(battlePos);
    }
}

void GateEditorModePlay::HandlePress(Vec3 battlePos, const WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) {
    if (!palette.SelectedBtn) {
        // Without a selected palette button the press does nothing but log, even when it lands on
        // the ghost.
        Log::Error("未选中按钮错误！");
    } else if (!GhostItem) {
        // The shape gets the panel's values and its place before EnterGhost freezes the field
        // around it. As GhostItem is then set, further presses make no second shape until this one
        // is dropped or deleted.
        WidgetShapeItem& item = CreateItem(palette.SelectedBtn->shapeId);
        item.SaveControlParam(panel.ParamData);
        item.MoveToPos(battlePos);
        EnterGhost(item);
    } else if (IsTouchInGhostItem()) {
        ActiveItem(GhostItem.Get());
        panel.UpdateParam(*GhostItem->ParamData);
    }
}

void GateEditorModePlay::EnterGhost(WidgetShapeItem& item) {
    // Set before the loop, which tells the held shape from the others by it; the new shape is
    // already in AddedItems at this point.
    GhostItem = &item;
    if (item.RB2D) {
        item.RB2D->SetKind(BodyKind::Static);
    }
    for (const auto& other : AddedItems) {
        if (other != GhostItem) {
            other->PauseRigidbody2D();
        }
    }
}

void GateEditorModePlay::ExitGhost() {
    // With nothing held the call has no effect and sends no message, so PreSavePosParam can make
    // it without asking first.
    if (!GhostItem) {
        return;
    }
    GhostItem = nullptr;
    ActiveItem(nullptr);
    Resume();
    SendAction(AppActionId::EDITOR_SHAPE_DROP_CHANGED);
}

bool GateEditorModePlay::IsTouchInGhostItem() const {
    return GhostItem && std::ranges::any_of(GetTouchItems(), [this](const Collider* hit) {
               // Owners are compared rather than colliders, so a hit on any collider of the
               // ghost's object counts.
               return &hit->Owner() == &GhostItem->Owner();
           });
}

}  // namespace VeskGame

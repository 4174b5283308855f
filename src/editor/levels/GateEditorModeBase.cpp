/*
 * Holds the code that the editing modes share. The shared check asks whether a mode holds items,
 * and the verify mode replaces it with a check across two other modes. Shapes are made in the
 * scene that GateEditorProxy found after loading, so no shape can be created before that root is
 * set.
 */
#include "editor/levels/GateEditorModeBase.h"

#include "core/app/DataProxyManager.h"
#include "editor/levels/GateEditorProxy.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/EnumNames.h"
#include "runtime/physics/Physics.h"

namespace VeskGame {

bool GateEditorModeBase::VerifyData() const {
    return VerifyHasItems(NameOf(Status));
}

std::vector<Collider*> GateEditorModeBase::GetTouchItems() {
    return Physics::CollidersAt(Vec2(GetProxy<GateEditorProxy>()->PointerOnField()));
}

// The flag is set before Refresh, which lets the refreshed shape take it into account.
WidgetShapeItem& GateEditorModeBase::CreateNumberedItem(std::shared_ptr<ShapeParamData> record) {
    WidgetShapeItem& item = CreateItem(*GetProxy<GateEditorProxy>()->GateEditorRoot->goBattleRoot, std::move(record));
    item.IsNumVisible = true;
    item.Refresh();
    return item;
}

std::shared_ptr<ShapeParamData> GateEditorModeBase::NextRecord(const std::string& shapeId,
                                                               TableConsts::BodyTypes bodyType) const {
    // The index is the count before the shape is added: with three shapes present the new one gets
    // 3, its zero-based place in the list.
    return ShapeParamData::Create(shapeId, static_cast<int>(AddedItems.size()), bodyType);
}

bool GateEditorModeVerify::VerifyData() const {
    const GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    // The verify mode's own list plays no part; the shapes come from the play and fixed modes, so
    // both must still be filled when this runs.
    return !editor.ModePlay.IsAnyHurt() && HoldsEveryTarget(editor.ModePlay.AddedItems, editor.ModeFixed.AddedItems);
}

}  // namespace VeskGame

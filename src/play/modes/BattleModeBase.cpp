/*
 * Gives the modes of level play one parent object for their shapes and one way to shift their
 * records by the battle edge.
 */
#include "play/modes/BattleModeBase.h"

#include "core/app/DataProxyManager.h"
#include "core/common/Coordinates.h"
#include "play/levels/BattleProxy.h"
#include "play/scene/BattleRoot.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/EnumNames.h"

namespace VeskGame {

void BattleModeBase::RemoveEdgeTop(float edgeTop) {
    for (const auto& item : AddedItems) {
        item->RemoveEdgeTop(edgeTop);
    }
}

bool BattleModeBase::VerifyData() {
    return VerifyHasItems(NameOf(Mode));
}

Object& BattleModeBase::ShapeRoot() {
    return *GetProxy<BattleProxy>()->BattleRoot->goBattleRoot;
}

void BattleModeBase::AddEdgeTop() {
    // The shift is added to the stored records themselves, so a second call on the same records
    // moves them twice.
    for (const auto& record : ParamDatas) {
        record->Pos.y += GetBattleEdgeTop();
    }
}

}  // namespace VeskGame

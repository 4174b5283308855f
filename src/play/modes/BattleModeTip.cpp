/*
 * Makes the tip shapes from records shifted by AddEdgeTop and puts each one into tip mode. Showing
 * or hiding them updates IsInTip and every shape first, so the action goes out when the new state
 * is complete.
 */
#include "play/modes/BattleModeTip.h"

#include "core/events/MessageBus.h"
#include "play/shapes/WidgetShapeItem.h"

namespace VeskGame {

void BattleModeTip::CreateItems() {
    AddEdgeTop();
    for (const auto& record : ParamDatas) {
        CreateItem(record).TipMode();
    }
}

WidgetShapeItem& BattleModeTip::CreateItem(std::shared_ptr<ShapeParamData> record) {
    return CreateItem(ShapeRoot(), std::move(record));
}

void BattleModeTip::ChangeTip() {
    SendAction(AppActionId::BATLLE_TIP_CHANGED);
}

void BattleModeTip::SetInTip(bool isShown) {
    IsInTip = isShown;
    for (const auto& item : AddedItems) {
        if (isShown) {
            item->Show();
        } else {
            item->Hide();
        }
    }
    ChangeTip();
}

}  // namespace VeskGame

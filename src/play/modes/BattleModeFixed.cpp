/*
 * Creates a shape at the placed depth for each record. AddEdgeTop runs first, so that the shapes
 * are made from shifted records.
 */
#include "play/modes/BattleModeFixed.h"

#include "play/shapes/WidgetShapeItem.h"

namespace VeskGame {

void BattleModeFixed::CreateItems() {
    AddEdgeTop();
    for (const auto& record : ParamDatas) {
        CreateItem(record);
    }
}

WidgetShapeItem& BattleModeFixed::CreateItem(std::shared_ptr<ShapeParamData> record) {
    WidgetShapeItem& item = CreateItem(ShapeRoot(), std::move(record));
    item.LowDisplayLevel(PlacedDepth);
    return item;
}

}  // namespace VeskGame

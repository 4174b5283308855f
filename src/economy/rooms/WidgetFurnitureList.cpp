/*
 * Adds one object to the inherited grid list, shown when ItemDatas is empty at a Refresh and
 * hidden otherwise.
 */
#include "economy/rooms/WidgetFurnitureList.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFurnitureList);

void WidgetFurnitureList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("goEmpty", goEmpty);
}

void WidgetFurnitureList::Refresh() {
    WidgetGridList::Refresh();
    goEmpty->SetActive(ItemDatas.empty());
}

}  // namespace VeskGame

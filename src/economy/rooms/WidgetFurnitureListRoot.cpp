/*
 * Keeps two lists of furniture offers in step with the current room. Visibility and content are
 * refreshed separately: a click on a toggle just swaps the lists, while entering a room, buying a
 * piece or finishing one also rebuilds both. The hidden list is rebuilt too, so switching tabs
 * needs no new query.
 */
#include "economy/rooms/WidgetFurnitureListRoot.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/rooms/BuildingProxy.h"
#include "economy/rooms/WidgetFurnitureList.h"
#include "economy/rooms/WidgetFurnitureListItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFurnitureListRoot);

void WidgetFurnitureListRoot::Fields(FieldList& fields) {
    fields.Add("toggleListByLevel", toggleListByLevel);
    fields.Add("toggleListByPrice", toggleListByPrice);
    fields.Add("furnitureListByLevel", furnitureListByLevel);
    fields.Add("furnitureListByPrice", furnitureListByPrice);
}

void WidgetFurnitureListRoot::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(toggleListByLevel->Owner(), this, &WidgetFurnitureListRoot::RefreshListVisible);
    OnClick(toggleListByPrice->Owner(), this, &WidgetFurnitureListRoot::RefreshListVisible);
    AddAction(AppActionId::BUILDING_ENTER_ROOM, this, &WidgetFurnitureListRoot::OnEnterRoom);
    AddAction(AppActionId::BUILDING_FURNITURE_BUY, this, &WidgetFurnitureListRoot::OnFurnitureBuy);
    AddAction(AppActionId::BUILDING_FURNITURE_DONE, this, &WidgetFurnitureListRoot::OnFurnitureDone);
    Refresh();
}

void WidgetFurnitureListRoot::Refresh() {
    RefreshListVisible();
    RefreshListContent();
}

// The level toggle wins if both are on, and neither list shows if both are off.
void WidgetFurnitureListRoot::RefreshListVisible() {
    const bool isByLevel = toggleListByLevel->Value();
    furnitureListByLevel->Owner().SetActive(isByLevel);
    furnitureListByPrice->Owner().SetActive(!isByLevel && toggleListByPrice->Value());
}

void WidgetFurnitureListRoot::RefreshListContent() {
    RefreshListContent(*furnitureListByLevel, true);
    RefreshListContent(*furnitureListByPrice, false);
}

// Fills one list from the default room's offers. Of offers A, B and C with B already in the room,
// rows are made for A and C. If there is no shown room the list ends up empty, and its Refresh
// then brings up the empty notice.
void WidgetFurnitureListRoot::RefreshListContent(WidgetFurnitureList& list, bool isByLevel) {
    const BuildingProxy& building = *GetProxy<BuildingProxy>();
    const std::string roomId = building.GetDefaultRoom();
    const auto offers = isByLevel ? building.GetFurnituresByLevelRO(roomId) : building.GetFurnituresByPriceRO(roomId);

    list.ItemDatas.clear();
    for (const auto& offer : offers) {
        // Nothing is sold for a room that could not be made.
        if (building.ShownRoom() && !building.GetFurnitureRW(roomId, offer.FurnitureId)) {
            list.ItemDatas.push_back(WidgetFurnitureItemData::Create(offer));
        }
    }
    list.Refresh();
}

// The lists go back to their start here, after the new rows are in place. Buying or finishing a
// piece calls Refresh alone and asks for no such reset.
void WidgetFurnitureListRoot::OnEnterRoom() {
    Refresh();
    furnitureListByLevel->ResetPosition();
    furnitureListByPrice->ResetPosition();
}

}  // namespace VeskGame

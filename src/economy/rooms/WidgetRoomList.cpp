/*
 * Lists the rooms as cards and redraws them when a room is entered, so that the mark of the
 * current room moves along.
 */
#include "economy/rooms/WidgetRoomList.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/rooms/BuildingProxy.h"
#include "economy/rooms/WidgetRoomListItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRoomList);

void WidgetRoomList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("goBtnClose", goBtnClose);
}

void WidgetRoomList::OnBegin() {
    WidgetGridList::OnBegin();
    OnClick(goBtnClose, this, &WidgetRoomList::OnBtnCloseClick);
    AddAction(AppActionId::BUILDING_ENTER_ROOM, this, &WidgetRoomList::OnEnterRoom);
}

// Clears first, so a repeated call makes no duplicates. It fills ItemDatas without drawing; the
// cards follow at the next Refresh.
void WidgetRoomList::Setup() {
    ItemDatas.clear();
    for (const auto& room : GetProxy<BuildingProxy>()->GetRooms()) {
        ItemDatas.push_back(WidgetRoomItemData::Create(room));
    }
}

}  // namespace VeskGame

/*
 * Shows one room as a card and passes a press on its button to BuildingProxy. Create copies the
 * room into a row, and Fill asks the proxy whether it is the default room to choose between mark
 * and button.
 */
#include "economy/rooms/WidgetRoomListItem.h"

#include "core/app/DataProxyManager.h"
#include "economy/rooms/BuildingProxy.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRoomListItem);

std::shared_ptr<WidgetRoomItemData> WidgetRoomItemData::Create(const ClientROTableBuildRoom& room) {
    auto row = std::make_shared<WidgetRoomItemData>();
    row->Name = room.Id;
    row->ItemRO = room;
    return row;
}

void WidgetRoomListItem::Fields(FieldList& fields) {
    fields.Add("goCurrentRoom", goCurrentRoom);
    fields.Add("labelName", labelName);
    fields.Add("spriteRoom", spriteRoom);
    fields.Add("goBtnSwitch", goBtnSwitch);
}

void WidgetRoomListItem::OnBegin() {
    WidgetGridItem::OnBegin();
    OnClick(goBtnSwitch, this, &WidgetRoomListItem::OnBtnSwitchClick);
}

void WidgetRoomListItem::Fill(WidgetRoomItemData& row) {
    const bool isCurrent = GetProxy<BuildingProxy>()->IsDefaultRoom(row.ItemRO.Id);
    goCurrentRoom->SetActive(isCurrent);
    // The mark takes the button's place: the room that the player is in is no place to go.
    goBtnSwitch->SetActive(!isCurrent);
    labelName->SetText(row.ItemRO.Name);
    // The room's Id doubles as the name of its picture, so a new room needs a sprite of that name.
    spriteRoom->SetSpriteName(row.ItemRO.Id);
}

// The card does not redraw itself here; WidgetRoomList refreshes its cards on the message that a
// room was entered.
void WidgetRoomListItem::OnBtnSwitchClick() {
    GetProxy<BuildingProxy>()->ChangeRoom(GetItemData()->ItemRO.Id);
}

}  // namespace VeskGame

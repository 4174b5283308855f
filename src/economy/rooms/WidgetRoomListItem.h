#pragma once

#include <memory>

#include "core/data/tables/ClientROTableBuildRoom.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class Sprite;

/// One row of the room list.
struct WidgetRoomItemData : WidgetGridData {
    static std::shared_ptr<WidgetRoomItemData> Create(const ClientROTableBuildRoom& room);

    ClientROTableBuildRoom ItemRO;
};

/// A room's picture and name, with the button that goes there.
class WidgetRoomListItem : public WidgetGridItemOf<WidgetRoomItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetRoomItemData& row) override;
    void OnBtnSwitchClick();

    Ref<Object> goCurrentRoom;
    Ref<Label> labelName;
    Ref<Sprite> spriteRoom;
    Ref<Object> goBtnSwitch;
};

}  // namespace VeskGame

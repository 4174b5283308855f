#pragma once

#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

/// The card on which the player chooses the current room.
class WidgetRoomList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    /// Reads the rooms.
    void Setup();

private:
    void OnBtnCloseClick() { Hide(); }
    void OnEnterRoom() { Refresh(); }

    Ref<Object> goBtnClose;
};

}  // namespace VeskGame

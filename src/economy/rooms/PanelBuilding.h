#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class WidgetFurnitureListRoot;
class WidgetFurnitureStateRoot;
class WidgetRoomList;
class WidgetRoomPet;

/// The window of the room scene.
class PanelBuilding : public PanelBase {
public:
    PanelBuilding() : PanelBase(PanelId::Window_Building) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void BackToPrevPanel() override;

private:
    void Setup();
    void OnBtnRoomsClick();
    void OnBtnResetCameraClick();

    Ref<WidgetFurnitureStateRoot> furnitureStateRoot;
    Ref<WidgetFurnitureListRoot> furnitureListRoot;
    Ref<WidgetRoomList> roomList;
    Ref<Object> goBtnRooms;
    Ref<WidgetRoomPet> roomPet;
    Ref<Object> goBtnResetCamera;
    /// The camera pans only while the pointer is on this and on nothing else.
    Ref<Object> goTouchLimitArea;
};

}  // namespace VeskGame

/*
 * Runs the window over the room scene, passing its buttons on to the room list and to
 * BuildingProxy. It also supplies the touch area that the camera needs before it can pan, and its
 * way back leads out of the scene.
 */
#include "economy/rooms/PanelBuilding.h"

#include "core/app/DataProxyManager.h"
#include "core/events/WidgetTimer.h"
#include "economy/rooms/BuildingProxy.h"
#include "economy/rooms/WidgetFurnitureListRoot.h"
#include "economy/rooms/WidgetFurnitureStateRoot.h"
#include "economy/rooms/WidgetRoomList.h"
#include "economy/rooms/WidgetRoomPet.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Input.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelBuilding);

void PanelBuilding::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("furnitureStateRoot", furnitureStateRoot);
    fields.Add("furnitureListRoot", furnitureListRoot);
    fields.Add("roomList", roomList);
    fields.Add("goBtnRooms", goBtnRooms);
    fields.Add("roomPet", roomPet);
    fields.Add("goBtnResetCamera", goBtnResetCamera);
    fields.Add("goTouchLimitArea", goTouchLimitArea);
}

void PanelBuilding::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goBtnRooms, this, &PanelBuilding::OnBtnRoomsClick);
    OnClick(goBtnResetCamera, this, &PanelBuilding::OnBtnResetCameraClick);
    Setup();
}

void PanelBuilding::Setup() {
    // Set on the shared input object, so it applies beyond this window.
    Input::Current().isMultiTouchEnabled = true;
    Log::Info("加载建造控制UI");
    roomList->Setup();
    // The area travels as a message that is not kept here for late listeners, so it is sent in a
    // delayed call and not during setup.
    DelayDoAction(Owner(), Bind(this, [this] { GetProxy<BuildingProxy>()->SetupCamreaTouch(goTouchLimitArea); }), 0);
}

// Changes to the main scene instead of returning to another window in this one.
void PanelBuilding::BackToPrevPanel() {
    GetProxy<BuildingProxy>()->BackMainManual();
}

void PanelBuilding::OnBtnRoomsClick() {
    roomList->Show();
    // Refreshed at each opening, since the current room may have changed after the list was set
    // up.
    roomList->Refresh();
}

void PanelBuilding::OnBtnResetCameraClick() {
    GetProxy<BuildingProxy>()->ResetCamera();
}

}  // namespace VeskGame

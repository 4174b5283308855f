/*
 * Loads a room's prefab by its id under the scene root and keeps the reference that tells others
 * which room is shown. CreateRoom and LeaveRoom are used in pairs, so that one room stands at a
 * time.
 */
#include "economy/rooms/BuildingRoot.h"

#include "core/common/Hierarchy.h"
#include "economy/rooms/BuildingRoom.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(BuildingRoot);

void BuildingRoot::Fields(FieldList& fields) {
    fields.Add("buildingCamera", buildingCamera);
    fields.Add("goBuildingRoot", goBuildingRoot);
}

void BuildingRoot::CreateRoom(const std::string& roomId) {
    const std::string path = fmt::format("Prefab/Rooms/{}", roomId);
    Object* object = AddPrefabToTarget(*goBuildingRoot, path);
    Room = object ? object->GetComponent<BuildingRoom>() : nullptr;
    if (Room) {
        Room->RoomId = roomId;
        return;
    }
    Log::Error("房间为空错误！{}", path);
    // The prefab loaded but has no BuildingRoom on it, so its object is removed rather than left
    // in the scene.
    if (object) {
        object->Destroy();
    }
}

void BuildingRoot::LeaveRoom() {
    if (Room) {
        Room->Owner().Destroy();
        Room = nullptr;
    }
}

}  // namespace VeskGame

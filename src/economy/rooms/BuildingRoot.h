#pragma once

#include <string>

#include "runtime/scene/Object.h"

namespace VeskGame {

class BuildingRoom;
class Camera;

/// The root of the room scene, which shows one room at a time.
class BuildingRoot : public Component {
public:
    void Fields(FieldList& fields) override;
    /// Runs once the scene has loaded.
    virtual void Steup() {}

    /// `Room` is empty afterwards when the room cannot be made.
    void CreateRoom(const std::string& roomId);
    void LeaveRoom();

    Ref<Camera> buildingCamera;
    Ref<BuildingRoom> Room;

private:
    Ref<Object> goBuildingRoot;
};

}  // namespace VeskGame

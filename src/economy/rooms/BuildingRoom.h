#pragma once

#include <map>
#include <string>

#include "core/data/tables/ClientRWTableBuildFurniture.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

class BuildingFurniture;

/// A room, whose template holds every piece that it can have. It shows those that have been bought.
class BuildingRoom : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    void CreateFurnitures(const std::string& roomId);
    /// A piece that the room no longer has is logged and skipped.
    void CreateFurniture(const ClientRWTableBuildFurniture& archive);
    /// Null when the room has no such piece.
    BuildingFurniture* GetFurniture(const ClientRWTableBuildFurniture& archive) const;

    std::string RoomId;
    std::map<std::string, Ref<BuildingFurniture>> Furnitures;

private:
    void CollectFurnitures(const Object& container);

    Ref<Object> goFurnitureRoot;
    Ref<Object> goFurnitureFreeRoot;
    Ref<Object> goFurnitureNoFreeRoot;
};

}  // namespace VeskGame

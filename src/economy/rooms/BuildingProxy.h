#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTableBuildFurniture.h"
#include "core/data/tables/ClientROTableBuildRoom.h"
#include "core/data/tables/ClientRWTableBuildFurniture.h"

namespace VeskGame {

class BuildingRoom;
class BuildingRoot;
class Object;

/// The rules and the save rows of the rooms that the player furnishes, and the owner of their scene.
class BuildingProxy : public DataProxyBase {
public:
    void Setup() override;

    std::vector<ClientROTableBuildRoom> GetRooms() const;
    std::vector<ClientROTableBuildFurniture> GetFurnituresByLevelRO(const std::string& roomId) const;
    std::vector<ClientROTableBuildFurniture> GetFurnituresByPriceRO(const std::string& roomId) const;
    std::optional<ClientROTableBuildFurniture> GetFurnitureRO(const std::string& roomId,
                                                              const std::string& furnitureId) const;
    /// None for a piece that has not been bought.
    std::optional<ClientRWTableBuildFurniture> GetFurnitureRW(const std::string& roomId,
                                                              const std::string& furnitureId) const;
    std::vector<ClientRWTableBuildFurniture> GetFurnituresRW(const std::string& roomId) const;
    bool IsBought(const ClientROTableBuildFurniture& furniture) const {
        return GetFurnitureRW(furniture.RoomId, furniture.FurnitureId).has_value();
    }

    /// Starts the build, and answers whether it was recorded. Price, level and limit are the caller's to test. Inside
    /// a transaction the piece appears only once that is committed.
    [[nodiscard]] bool BuyFurniture(const ClientROTableBuildFurniture& furniture);
    [[nodiscard]] bool UpdateFurnitureArchive(const ClientRWTableBuildFurniture& archive);

    /// Of the finished pieces of every room.
    int GetCharm() const;
    /// The builds under way in every room.
    int GetBuildingCount() const;
    /// Whether every piece that comes earlier in the same chain is finished.
    bool IsLowInGroupDone(const ClientROTableBuildFurniture& furniture) const { return !AwaitedPiece(furniture); }
    /// The earliest of those that is not.
    std::optional<ClientROTableBuildFurniture> AwaitedPiece(const ClientROTableBuildFurniture& furniture) const;

    /// The id of the current room.
    std::string GetDefaultRoom() const;
    bool IsDefaultRoom(const std::string& roomId) const { return roomId == GetDefaultRoom(); }
    /// Null outside the scene, and when the current room could not be made.
    BuildingRoom* ShownRoom() const;
    void EnterDefaultRoom() { EnterRoom(GetDefaultRoom()); }
    void EnterRoom(const std::string& roomId);
    void LeaveRoom();
    void ChangeRoom(const std::string& roomId);
    void BackMainManual();

    void SetupCamreaTouch(const Ref<Object>& touchArea);
    void ResetCamera();

    Ref<VeskGame::BuildingRoot> BuildingRoot;

private:
    void OnLoadStart();
    void OnLoadDone();
    void OfferWayBack();
};

}  // namespace VeskGame

/*
 * Fills a room with the pieces that the player has bought. The template holds the pieces ready
 * made: OnBegin hides them and files them in Furnitures by id, and CreateFurniture turns one on
 * for a save row, gives it its data and announces it. Stored rows go through that path when the
 * room opens, and a new purchase takes the same path later.
 */
#include "economy/rooms/BuildingRoom.h"

#include "core/app/DataProxyManager.h"
#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "economy/rooms/BuildingFurniture.h"
#include "economy/rooms/BuildingProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(BuildingRoom);

void BuildingRoom::Fields(FieldList& fields) {
    fields.Add("goFurnitureRoot", goFurnitureRoot);
    fields.Add("goFurnitureFreeRoot", goFurnitureFreeRoot);
    fields.Add("goFurnitureNoFreeRoot", goFurnitureNoFreeRoot);
}

// RoomId is read inside the delayed call, because CreateRoom sets it only after the template has
// been added to the scene.
void BuildingRoom::OnBegin() {
    goFurnitureRoot->SetActive(true);
    CollectFurnitures(*goFurnitureFreeRoot);
    CollectFurnitures(*goFurnitureNoFreeRoot);
    // The window's badges must be listening before the pieces are announced.
    DelayDoAction(Owner(), Bind(this, [this] { CreateFurnitures(RoomId); }), 0);
}

void BuildingRoom::CollectFurnitures(const Object& container) {
    for (BuildingFurniture* furniture : GetAllChildRecursiveByType<BuildingFurniture>(container)) {
        // Pieces that the template has switched off are not filed, so a save row for one of them
        // finds nothing. If an id occurs twice, the later one replaces the earlier, and the second
        // container is read last.
        if (furniture->Owner().IsActive()) {
            furniture->Owner().SetActive(false);
            Furnitures[furniture->furnitureId] = furniture;
        }
    }
}

void BuildingRoom::CreateFurnitures(const std::string& roomId) {
    for (const auto& archive : GetProxy<BuildingProxy>()->GetFurnituresRW(roomId)) {
        CreateFurniture(archive);
    }
}

void BuildingRoom::CreateFurniture(const ClientRWTableBuildFurniture& archive) {
    Log::Info("建造家具 {}_{} isDone={}", archive.RoomId, archive.FurnitureId, archive.IsDone);
    const Ref<BuildingFurniture> furniture = GetFurniture(archive);
    const auto offer = GetProxy<BuildingProxy>()->GetFurnitureRO(archive.RoomId, archive.FurnitureId);
    // Fails when the template lacks the piece or the config no longer offers it. In the second
    // case the piece stays hidden.
    if (!furniture || !offer) {
        Log::Error("家具为空错误！{}", archive.FurnitureId);
        return;
    }
    furniture->Owner().SetActive(true);
    // Both rows go in before Refresh, which reads DataRW, and before the message, whose listeners
    // receive the piece itself.
    furniture->DataRW = archive;
    furniture->DataRO = *offer;
    furniture->Refresh();
    SendAction(AppActionId::BUILDING_FURNITURE_BUILD, furniture);
}

BuildingFurniture* BuildingRoom::GetFurniture(const ClientRWTableBuildFurniture& archive) const {
    // Looks by furniture id alone, so the row is taken to belong to this room.
    const auto found = Furnitures.find(archive.FurnitureId);
    return found == Furnitures.end() ? nullptr : found->second.Get();
}

}  // namespace VeskGame

/*
 * Keeps the rules for furnishing rooms: offers come from the config database, while bought pieces
 * and the current room come from the save database. When the room scene has loaded, OnLoadDone
 * finds its root, enters the saved room and opens the window. Purchases are written first and
 * reach the shown room after the commit. Changes are announced by messages, so the camera and
 * other listeners need no direct link to this class.
 */
#include "economy/rooms/BuildingProxy.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalConsts.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableBuildRoom.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "economy/rooms/BuildingRoom.h"
#include "economy/rooms/BuildingRoot.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {
namespace {

using Offer = ClientROTableBuildFurniture;
using Archive = ClientRWTableBuildFurniture;

Sql::Query<Offer> OffersOf(const std::string& roomId) {
    return ConfigDB().Table<Offer>().Where(&Offer::RoomId, roomId);
}

Sql::Query<Archive> ArchivesOf(const std::string& roomId) {
    return SaveDB().Table<Archive>().Where(&Archive::RoomId, roomId);
}

}  // namespace

void BuildingProxy::Setup() {
    AddAction(AppActionId::SCENE_BUILDING_LOAD_START, this, &BuildingProxy::OnLoadStart);
    AddAction(AppActionId::SCENE_BUILDING_LOAD_DONE, this, &BuildingProxy::OnLoadDone);
}

void BuildingProxy::OnLoadStart() {
    Log::Info("加载建造场景!");
}

void BuildingProxy::OnLoadDone() {
    Log::Info("加载建造场景完成!");
    // Everything below depends on this root, as EnterRoom and LeaveRoom use it without a test. The
    // type is qualified because the member of the same name hides it here.
    BuildingRoot = Stage::Current().FindComponent<VeskGame::BuildingRoot>();
    BuildingRoot->Steup();
    GetProxy<AccountProxy>()->UpdateAudio();
    EnterRoom(GetDefaultRoom());
    OpenPanel(PanelId::Window_Building);
}

std::vector<ClientROTableBuildRoom> BuildingProxy::GetRooms() const {
    return ConfigDB().Table<ClientROTableBuildRoom>().All();
}

std::vector<Offer> BuildingProxy::GetFurnituresByLevelRO(const std::string& roomId) const {
    // The level and price lists are filtered separately, so an offer with both amounts above 0 is
    // in both, and one with neither is in none.
    return OffersOf(roomId).Where(Sql::Column(&Offer::LevelAmount) > 0).All();
}

std::vector<Offer> BuildingProxy::GetFurnituresByPriceRO(const std::string& roomId) const {
    return OffersOf(roomId).Where(Sql::Column(&Offer::PriceAmount) > 0).All();
}

std::optional<Offer> BuildingProxy::GetFurnitureRO(const std::string& roomId, const std::string& furnitureId) const {
    return OffersOf(roomId).Where(&Offer::FurnitureId, furnitureId).First();
}

std::optional<Archive> BuildingProxy::GetFurnitureRW(const std::string& roomId, const std::string& furnitureId) const {
    return ArchivesOf(roomId).Where(&Archive::FurnitureId, furnitureId).First();
}

std::vector<Archive> BuildingProxy::GetFurnituresRW(const std::string& roomId) const {
    return ArchivesOf(roomId).All();
}

bool BuildingProxy::BuyFurniture(const Offer& furniture) {
    auto archive = Archive::Create(furniture.FurnitureId, furniture.RoomId, furniture.Charm, PhoneSec(), 0);
    if (!SaveDB().Insert(archive)) {
        return false;
    }
    // The row is captured by value because this may run after the function has returned. The room
    // is looked up at that point too, since it may have been left or replaced in the meantime.
    SaveDB().AfterCommit([this, archive] {
        if (BuildingRoom* room = ShownRoom()) {
            room->CreateFurniture(archive);
        }
        SendAction(AppActionId::BUILDING_FURNITURE_BUY, archive);
    });
    return true;
}

bool BuildingProxy::UpdateFurnitureArchive(const Archive& archive) {
    return SaveDB().Update(archive);
}

int BuildingProxy::GetCharm() const {
    // Adds up the charm stored in the save rows when the pieces were bought, without looking at
    // the offers.
    return SaveDB().Table<Archive>().Where(&Archive::IsDone, 1).Total(&Archive::Charm);
}

int BuildingProxy::GetBuildingCount() const {
    // A piece that is no longer on offer can never be finished, and must not keep the builders busy for good.
    const auto isOnOffer = [this](const Archive& archive) {
        return GetFurnitureRO(archive.RoomId, archive.FurnitureId).has_value();
    };
    // Offers and save rows are in different databases, so the query only narrows the rows to
    // unfinished ones and the offer is looked up for each in turn.
    const auto unfinished = SaveDB().Table<Archive>().Where(Sql::Column(&Archive::IsDone) != 1).All();
    return static_cast<int>(std::ranges::count_if(unfinished, isOnOffer));
}

std::optional<Offer> BuildingProxy::AwaitedPiece(const Offer& furniture) const {
    // A 0 in either field means that the piece belongs to no chain and waits for nothing.
    if (furniture.Group == 0 || furniture.Order == 0) {
        return std::nullopt;
    }
    const auto chain = OffersOf(furniture.RoomId).Where(&Offer::Group, furniture.Group).OrderBy(&Offer::Order);
    const auto finished = ArchivesOf(furniture.RoomId).Where(&Archive::IsDone, 1);
    // Goes up from the lowest order. With orders 1, 2 and 3 and only 1 finished, asking for 3
    // passes 1 and returns 2. Pieces of equal order do not wait for each other.
    for (const Offer& lower : chain.Where(Sql::Column(&Offer::Order) < furniture.Order).All()) {
        // A piece never bought has no save row, so it counts as unfinished just like one still
        // being built.
        if (finished.Where(&Archive::FurnitureId, lower.FurnitureId).Count() == 0) {
            return lower;
        }
    }
    return std::nullopt;
}

std::string BuildingProxy::GetDefaultRoom() const {
    const auto current = SaveDB().Table<ClientRWTableBuildRoom>().First();
    return current ? current->RoomId : "";
}

BuildingRoom* BuildingProxy::ShownRoom() const {
    return BuildingRoot ? BuildingRoot->Room.Get() : nullptr;
}

// Callable only after OnLoadDone has found the root. An earlier room must have been left, because
// CreateRoom replaces the reference to it without destroying its object.
void BuildingProxy::EnterRoom(const std::string& roomId) {
    ResetCamera();
    BuildingRoot->CreateRoom(roomId);
    if (!ShownRoom()) {
        // The window may still have to open, which would close the dialog.
        DelayDoAction(BuildingRoot->Owner(), Bind(this, &BuildingProxy::OfferWayBack), 0);
    }
    // Sent even when the room could not be made, so a listener must not take ShownRoom to be set.
    SendAction(AppActionId::BUILDING_ENTER_ROOM, roomId);
}

// Declining stays in the window, where another room can be chosen.
void BuildingProxy::OfferWayBack() {
    AskConfirm(ToolLang::GetMsg("LANG_Building_RoomUnavailable"), Bind(this, &BuildingProxy::BackMainManual));
}

void BuildingProxy::LeaveRoom() {
    BuildingRoot->LeaveRoom();
    SendAction(AppActionId::BUILDING_LEAVE_ROOM);
}

void BuildingProxy::ChangeRoom(const std::string& roomId) {
    auto current = SaveDB().Table<ClientRWTableBuildRoom>().First();
    // With no row there is nothing to update, and choosing the current room again must not rebuild
    // it.
    if (!current || current->RoomId == roomId) {
        return;
    }
    Log::Info("更换房间 {} >> {}", current->RoomId, roomId);
    current->RoomId = roomId;
    // The choice is saved before the scene changes, so a failed write leaves the player in the old
    // room, in step with the save.
    if (SaveDB().Update(*current)) {
        LeaveRoom();
        EnterRoom(roomId);
    }
}

void BuildingProxy::BackMainManual() {
    ChangeScene(GlobalConsts::Scene_Main);
}

void BuildingProxy::SetupCamreaTouch(const Ref<Object>& touchArea) {
    // Reaches BuildingCamera by message, so the camera must already have registered its listener.
    SendAction(AppActionId::BUILDING_SETUP_CAMERA_TOUCH, touchArea);
}

void BuildingProxy::ResetCamera() {
    SendAction(AppActionId::BUILDING_RESET_CAMERA);
}

}  // namespace VeskGame

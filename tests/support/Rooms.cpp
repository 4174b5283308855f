/*
 * Takes the game to its rooms and writes room state straight into the save as table rows.
 */
#include "support/Rooms.h"

#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableBuildRoom.h"
#include "economy/rooms/BuildingProxy.h"
#include "support/Harness.h"

namespace VeskGame {

void EnterRooms(Harness& game, const std::function<void()>& prepare) {
    game.BootToMenu(prepare);
    game.Tap("Window_Login/Rooms");
    game.RunUntil([&game] { return game.IsShown("Window_Building"); });
    game.RunFrames(5);
}

void SaveCurrentRoom(const std::string& roomId) {
    // The save must already hold a current room, because its row is changed and not inserted.
    auto current = SaveDB().Table<ClientRWTableBuildRoom>().First().value();
    current.RoomId = roomId;
    MustWrite(SaveDB().Update(current));
}

void SavePiece(const std::string& roomId, const std::string& furnitureId, bool isDone) {
    // A piece that is not on offer is still saved, with a charm of 0.
    const auto offer = GetProxy<BuildingProxy>()->GetFurnitureRO(roomId, furnitureId);
    const int charm = offer ? offer->Charm : 0;
    MustWrite(
        SaveDB().Insert(ClientRWTableBuildFurniture::Create(furnitureId, roomId, charm, PhoneSec(), isDone ? 1 : 0)));
}

void SaveLargestCharms() {
    SavePiece("50000001", "Rug", true);
    SavePiece("50000001", "Palm", true);
    // This is the largest signed 64-bit integer, so two such charms overflow when added. Every
    // saved piece gets it.
    MustWrite(SaveDB().Execute("UPDATE ClientRWTableBuildFurniture SET Charm = 9223372036854775807"));
}

}  // namespace VeskGame

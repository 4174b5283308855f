/*
 * Saves the state that a picture of a room needs, enters the rooms and taps through to the view
 * wanted. Nine of the screens go through ShowRoom, whose callback to EnterRooms stores the current
 * room and lets Furnish store its pieces. The last three call EnterRooms themselves and then steer
 * the game by taps and drags.
 */
#include "core/app/DataProxyManager.h"
#include "economy/rooms/BuildingProxy.h"
#include "gallery/GalleryScreen.h"
#include "support/Rooms.h"

namespace VeskGame {
namespace {

// The values count halves: 0, 1 and 2. Furnish does arithmetic with them, so their order matters.
enum class Furnished { Empty, Half, Full };

/// Half a room has the first half of each list, with the last piece that is for sale still being built.
void Furnish(const std::string& roomId, Furnished furnished) {
    const BuildingProxy& building = *GetProxy<BuildingProxy>();
    for (auto offers : {building.GetFurnituresByLevelRO(roomId), building.GetFurnituresByPriceRO(roomId)}) {
        // Multiplying before the division keeps whole numbers exact: of 5 offers, Empty keeps 0,
        // Half keeps 5 * 1 / 2 = 2, and Full keeps 5.
        offers.resize(offers.size() * static_cast<size_t>(furnished) / 2);
        for (const auto& offer : offers) {
            // Comparing addresses finds the last offer left after the resize. If that one has no
            // price, it is saved as finished like the others.
            const bool isUnderWay = furnished == Furnished::Half && offer.PriceAmount > 0 && &offer == &offers.back();
            SavePiece(roomId, offer.FurnitureId, !isUnderWay);
        }
    }
}

void ShowRoom(Harness& game, const std::string& roomId, Furnished furnished) {
    EnterRooms(game, [&] {
        SaveCurrentRoom(roomId);
        Furnish(roomId, furnished);
    });
    if (furnished == Furnished::Half) {
        game.Tap("PriceTab");
    }
}

}  // namespace

GALLERY_SCREEN(RoomCottageEmpty) {
    ShowRoom(game, "50000001", Furnished::Empty);
}

GALLERY_SCREEN(RoomCottageHalf) {
    ShowRoom(game, "50000001", Furnished::Half);
}

GALLERY_SCREEN(RoomCottageFull) {
    ShowRoom(game, "50000001", Furnished::Full);
}

GALLERY_SCREEN(RoomGalleyEmpty) {
    ShowRoom(game, "50000002", Furnished::Empty);
}

GALLERY_SCREEN(RoomGalleyHalf) {
    ShowRoom(game, "50000002", Furnished::Half);
}

GALLERY_SCREEN(RoomGalleyFull) {
    ShowRoom(game, "50000002", Furnished::Full);
}

GALLERY_SCREEN(RoomAtticEmpty) {
    ShowRoom(game, "50000003", Furnished::Empty);
}

GALLERY_SCREEN(RoomAtticHalf) {
    ShowRoom(game, "50000003", Furnished::Half);
}

GALLERY_SCREEN(RoomAtticFull) {
    ShowRoom(game, "50000003", Furnished::Full);
}

GALLERY_SCREEN(RoomTallWithLocks) {
    game.screenSize = {1080, 2400};
    // False saves the piece as still being built, the state that Half gives to its last priced
    // piece.
    EnterRooms(game, [] { SavePiece("50000001", "Fireplace", false); });
    game.Tap("PriceTab");
    game.Drag({400, -860}, {200, -860});
    game.Drag({200, 200}, {60, 200});
}

GALLERY_SCREEN(RoomList) {
    EnterRooms(game);
    game.Tap("Tray/Rooms");
}

GALLERY_SCREEN(RoomPieceFinished) {
    EnterRooms(game, [] { SavePiece("50000001", "Curtains", false); });
    game.Tap("Badges/Free");
}

}  // namespace VeskGame

/*
 * Plays through the building rooms: which pieces are offered and unlocked, how a build counts down
 * and is paid for, what happens when saves or rooms fail, and how the camera and pet behave. Many
 * tests prepare the save in a callback passed to the entry helper, so that the room comes up with
 * that state, then tap cards and badges and compare screen, coins and saved rows. The clock is set
 * by hand where builds are timed, because the time left is worked out from the device clock.
 */
#include <functional>
#include <set>

#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "economy/rooms/BuildingFurniture.h"
#include "economy/rooms/BuildingRoom.h"
#include "economy/rooms/WidgetRoomPet.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Sprite.h"
#include "support/RefusedWrites.h"
#include "support/RoomsFixture.h"

namespace VeskGame {
namespace {

constexpr const char* Cottage = "50000001";
constexpr const char* Diner = "50000002";
constexpr const char* Attic = "50000003";

}  // namespace

TEST_F(Rooms, EveryPieceOnOfferIsInItsRoomAndHasAThumbnail) {
    EnterRooms(*this);
    Sprite& thumb = *Find("Grid/Thumb").GetComponent<Sprite>();
    for (const auto& room : Building().GetRooms()) {
        Building().ChangeRoom(room.Id);
        RunFrames(4);
        std::set<std::string> offered;
        for (const auto& list :
             {Building().GetFurnituresByLevelRO(room.Id), Building().GetFurnituresByPriceRO(room.Id)}) {
            for (const auto& offer : list) {
                offered.insert(offer.FurnitureId);
                thumb.SetSpriteName(offer.Thumb);
                EXPECT_TRUE(thumb.image) << offer.Thumb;
                EXPECT_TRUE(Building().ShownRoom()->Furnitures.contains(offer.FurnitureId)) << offer.FurnitureId;
            }
        }
        // Each offer was found in the room, so equal counts mean the reverse holds too: no piece
        // of the room is missing from the offers. The set counts a piece on both lists once.
        EXPECT_EQ(offered.size(), Building().ShownRoom()->Furnitures.size()) << room.Name;
    }
}

TEST_F(Rooms, CharmBeyondWhatALabelHoldsShowsAsTheMost) {
    EnterRooms(*this, SaveLargestCharms);
    EXPECT_EQ(Reads("Attach_Resource/Charm/Label"), "2,147,483,647");
}

TEST_F(Rooms, AChainOpensOnlyWhenEveryEarlierPieceOfTheSameRoomIsFinished) {
    Boot();
    const auto isOpen = [](const char* room, const char* piece) {
        return Building().IsLowInGroupDone(Building().GetFurnitureRO(room, piece).value());
    };
    EXPECT_TRUE(isOpen(Cottage, "Rug"));
    EXPECT_TRUE(isOpen(Cottage, "Palm"));

    // The same piece name exists in two rooms; finishing it in one must not open the chain of the
    // other.
    SavePiece(Attic, "Rug", true);
    EXPECT_TRUE(isOpen(Attic, "Telescope"));
    EXPECT_FALSE(isOpen(Cottage, "Sofa"));

    SavePiece(Attic, "Telescope", false);
    EXPECT_FALSE(isOpen(Attic, "Cocoa"));
    SavePiece(Diner, "Stools", true);
    EXPECT_FALSE(isOpen(Diner, "Cake"));
}

TEST_F(Rooms, TheCountDownAndItsPriceFollowTheDeviceClock) {
    EnterRooms(*this, [] { SavePiece(Cottage, "Toys", false); });
    // The build takes 3600 seconds, so leave(n) sets the clock to n seconds before its end, and a
    // negative n to after it.
    const int end = Building().GetFurnitureRW(Cottage, "Toys")->StartTime + 3600;
    const auto leave = [&](int seconds) {
        now = Clock::TimePoint(std::chrono::seconds(end - seconds));
        RunFrames();
    };
    struct Case {
        int left;
        const char* time;
        const char* price;
    };
    // The price is 20 for each full minute left: 3600 s are 60 minutes and cost 1,200, while 119 s
    // count as one minute and cost 20. At 60 s it becomes free.
    for (const Case& expected : {Case{3600, "01:00:00", "1,200"}, Case{120, "02:00", "40"}, Case{119, "01:59", "20"},
                                 Case{61, "01:01", "20"}}) {
        leave(expected.left);
        EXPECT_EQ(Reads("Badges/Time"), expected.time);
        EXPECT_EQ(Reads("Badges/SpeedUp/Label"), expected.price);
        EXPECT_FALSE(IsShown("Badges/Free"));
    }
    leave(60);
    EXPECT_TRUE(IsShown("Badges/Free"));
    EXPECT_FALSE(IsShown("Badges/SpeedUp"));
    leave(-500);
    EXPECT_TRUE(IsFinished("Toys"));
    EXPECT_FALSE(IsShown("Badges/Time"));
}

TEST_F(Rooms, ABuildKeepsTheTimeItHadLeftWhenTheClockGoesBackAndReturns) {
    using SetClock = std::function<void(Clock::TimePoint)>;
    // The clock is changed in two ways, while the game is closed and while the room is open, and
    // both must give the same times.
    const SetClock atRestart = [this](Clock::TimePoint to) {
        Quit();
        now = to;
        EnterRooms(*this);
    };
    const SetClock inTheRoom = [this](Clock::TimePoint to) {
        now = to;
        RunFrames(2);
    };
    for (const SetClock& setClock : {atRestart, inTheRoom}) {
        EnterRooms(*this, [] { SavePiece(Cottage, "Toys", false); });
        const int start = Building().GetFurnitureRW(Cottage, "Toys")->StartTime;
        const Clock::TimePoint later = now + 1000s;
        // 3600 - 1000 = 2600 seconds, or 43:20.
        setClock(later);
        EXPECT_EQ(Reads("Badges/Time"), "43:20");
        // No more than the build's own time is shown while the clock lies before its start.
        setClock(later - 30 * 24h);
        EXPECT_EQ(Reads("Badges/Time"), "01:00:00");
        setClock(later);
        EXPECT_EQ(Reads("Badges/Time"), "43:20");
        // The saved start is left alone while the clock lies before it, which is why the earlier
        // remainder returns with the clock.
        EXPECT_EQ(Building().GetFurnitureRW(Cottage, "Toys")->StartTime, start);
        EXPECT_FALSE(IsFinished("Toys"));
        // The next round saves the same piece again, so the row of this one has to go first.
        MustWrite(SaveDB().Execute("DELETE FROM ClientRWTableBuildFurniture"));
        Quit();
    }
}

TEST_F(Rooms, APressThatOutlastsTheBuildCostsNothing) {
    EnterRooms(*this, [] { SavePiece(Cottage, "Bed", false); });
    RunFor(0.5s);
    const int coins = Coins();
    PressAt(Find("Badges/SpeedUp").WorldPosition());
    // The build ends between press and release, so the release lands on an offer that no longer
    // applies.
    AdvanceClock(1h);
    Release();
    EXPECT_TRUE(IsFinished("Bed"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(Rooms, ASubscriberBuildsTwoGiftsAtOnceAndFinishesFiveMinutesForFree) {
    EnterRooms(*this, [] { SavePlayer(0, 9, true); });
    Tap(Card("Lamp") + "/Build");
    EXPECT_TRUE(IsShown("Badges/Free"));
    Tap(Card("Bunting") + "/Build");
    Tap(Card("Rug") + "/Build");
    AcceptNotice("LANG_Building_ExceedsLimit");
    EXPECT_EQ(Building().GetBuildingCount(), 2);
}

TEST_F(Rooms, NothingIsPaidForWhatCannotBeRecorded) {
    EnterRooms(*this, [] {
        SavePlayer(1000, 1);
        SavePiece(Cottage, "Bed", false);
    });
    // Refusal starts only after the room is up, as the preparation above has to write the same
    // table.
    RefuseEvery("INSERT", "ClientRWTableBuildFurniture");
    RefuseEvery("UPDATE", "ClientRWTableBuildFurniture");

    Tap("PriceTab");
    Tap(Card("Palm") + "/Buy");
    ExpectError("refused");
    AcceptNotice("LANG_Data_NotSaved");
    EXPECT_FALSE(IsShown("Room/Palm"));

    Tap("Badges/SpeedUp");
    ExpectError("refused");
    AcceptNotice("LANG_Data_NotSaved");
    EXPECT_TRUE(IsShown("Bed/Site"));
    EXPECT_TRUE(IsShown("Badges/SpeedUp"));
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(Rooms, APieceBoughtMeanwhileElsewhereIsNeitherPaidForNorBoughtAgain) {
    struct Way {
        const char* tab;
        const char* piece;
        const char* button;
    };
    for (const auto& [tab, piece, button] : {Way{"PriceTab", "Palm", "Buy"}, Way{"LevelTab", "Lamp", "Build"}}) {
        SCOPED_TRACE(piece);
        EnterRooms(*this, [] { SavePlayer(1000, 9, true); });
        Tap(tab);
        // The card is looked up before the outside purchase, so the tap goes to the button this
        // game still shows.
        const std::string card = Card(piece);
        // As a second copy of the game, on the same save, buys it while this one shows it.
        SavePiece(Cottage, piece, false);
        Tap(card + "/" + button);
        RunFor(1s);
        EXPECT_EQ(Coins(), 1000);
        using Piece = ClientRWTableBuildFurniture;
        EXPECT_EQ(SaveDB().Table<Piece>().Where(&Piece::FurnitureId, std::string(piece)).Count(), 1);
        Quit();
    }
}

TEST_F(Rooms, APieceThatTheRoomNoLongerHasIsSkippedAndHoldsNoBuilder) {
    EnterRooms(*this, [] {
        SavePiece(Cottage, "Piano", false);
        SavePiece(Cottage, "Palm", true);
    });
    // A saved piece without a counterpart in the room is reported and passed over, and the other
    // one still appears.
    ExpectError("家具为空错误！Piano");
    EXPECT_TRUE(IsShown("Palm/Trim"));
    // Piano is saved as unfinished yet must not count as a running build, or it would take up the
    // builder this one needs.
    Tap(Card("Rug") + "/Build");
    EXPECT_TRUE(IsShown("Rug/Site"));
}

TEST_F(Rooms, ARoomThatCannotBeMadeOffersTheMenuOrAnotherRoom) {
    const auto expectMissing = [this](const std::string& roomId) {
        ExpectError("房间为空错误！Prefab/Rooms/" + roomId);
        ExpectError("no template");
    };
    EnterRooms(*this, [] { SaveCurrentRoom("50000009"); });
    expectMissing("50000009");
    // Closing this notice leaves the tray usable for choosing another room; accepting it, as done
    // below, leads back to the menu.
    Tap("Dialog_Confirm/Close");
    Tap("Tray/Rooms");
    Tap("RoomList/50000002/Visit");
    EXPECT_EQ(Building().ShownRoom()->RoomId, Diner);

    Building().ChangeRoom("50000008");
    RunFrames(5);
    expectMissing("50000008");
    AcceptNotice("LANG_Building_RoomUnavailable");
    RunUntil([this] { return IsShown("Window_Login"); });
}

TEST_F(Rooms, PartsDropInOneAfterAnotherOrPopUpTogetherAndEndInPlace) {
    EnterRooms(*this, [] {
        SavePiece(Cottage, "Curtains", false);
        SavePiece(Cottage, "Palm", false);
    });
    const auto& pieces = Building().ShownRoom()->Furnitures;
    MustWrite(pieces.at("Curtains")->FurnitureBuildDone());
    MustWrite(pieces.at("Palm")->FurnitureBuildDone());
    RunFor(0.15s);
    // At 0.15 s one piece has shown its Body but not yet its Trim, while the other already shows
    // its Trim: the first drops its parts in turn, the second pops them up together.
    EXPECT_TRUE(IsShown("Curtains/Tween1/Body"));
    EXPECT_FALSE(IsShown("Curtains/Trim"));
    EXPECT_TRUE(IsShown("Palm/Tween2/Trim"));

    RunFor(1.5s);
    for (const std::string id : {"Curtains", "Palm"}) {
        EXPECT_NEAR(glm::distance(Find(id + "/Trim").WorldPosition(), pieces.at(id)->Owner().WorldPosition()), 0, 1e-4);
    }
}

TEST_F(Rooms, TheRoomFollowsADragWithinItsBoundsAtAnyFrameRate) {
    EnterRooms(*this);
    const Camera& camera = *Camera::Main();
    for (const float rate : {60.0f, 20.0f}) {
        frameSeconds = 1 / rate;
        Drag({0, 200}, {-100, 200});
        // Dragging 100 pixels to the left moves the camera right by the same stretch of the world,
        // whatever the frame time.
        EXPECT_NEAR(camera.Owner().position.x, 100 * camera.UnitsPerPixel(), 0.01);
        Tap("ResetCamera");
        EXPECT_EQ(camera.Owner().position, Vec3(0));
    }

    // A long drag to the right pushes the view against the left edge of the backdrop; it has to
    // come within 0.5 of that edge but not pass it.
    Drag({-400, 200}, {400, 200}, 2s);
    const Rect backdrop = Find("Backdrop").GetComponent<Sprite>()->WorldBounds();
    EXPECT_GE(camera.View().min.x, backdrop.min.x);
    EXPECT_LT(camera.View().min.x, backdrop.min.x + 0.5f);

    Tap("ResetCamera");
    Drag({300, -620}, {-300, -620});
    EXPECT_EQ(camera.Owner().position, Vec3(0)) << "the list scrolls, not the room";
}

TEST_F(Rooms, ThePetNeverRepeatsItselfAndRemarksOnAPurchase) {
    EnterRooms(*this);
    WidgetRoomPet& pet = *Find("Pet").GetComponent<WidgetRoomPet>();
    std::set<std::string> tips;
    for (int turn = 0; turn < 60; ++turn) {
        const std::string before = Reads("Pet/Tip");
        pet.PlayNromalTip();
        EXPECT_NE(Reads("Pet/Tip"), before);
        // Each tip is noted before it is replaced, so sixty turns are enough to collect the whole
        // set of five.
        tips.insert(before);
    }
    EXPECT_EQ(tips.size(), 5);

    Tap(Card("Rug") + "/Build");
    // The remark on the purchase is still up after 5.5 s and has given way to an ordinary tip a
    // second later.
    RunFor(5.5s);
    EXPECT_EQ(Reads("Pet/Tip"), ToolLang::GetMsg(fmt::format("Building_Tip_{}", pet.PrevIndexBuilding)));
    RunFor(1s);
    EXPECT_THAT(tips, testing::Contains(Reads("Pet/Tip")));
}

}  // namespace VeskGame

#include "support/RoomsFixture.h"

namespace VeskGame {

TEST_F(Rooms, APlayerFurnishesTwoRoomsAcrossARestart) {
    EnterRooms(*this, [] { SavePlayer(400, 2); });
    EXPECT_TRUE(IsShown(Card("Lamp") + "/LevelLock"));
    Tap("PriceTab");
    EXPECT_TRUE(IsShown(Card("Sofa") + "/OrderLock"));

    // One gift at a time; it finishes by itself, and opens the next piece of its chain.
    Tap("LevelTab");
    Tap(Card("Rug") + "/Build");
    EXPECT_FALSE(IsShown(Card("Rug")));
    EXPECT_TRUE(IsShown("Rug/Site"));
    Tap(Card("Bunting") + "/Build");
    AcceptNotice("LANG_Building_ExceedsLimit");
    EXPECT_EQ(Reads("Attach_Resource/Charm/Label"), "0");
    RunFor(5s);
    EXPECT_TRUE(IsShown("Rug/Trim"));
    EXPECT_FALSE(IsShown("Rug/Site"));
    EXPECT_EQ(Reads("Attach_Resource/Charm/Label"), "10");

    // A short build is sped up for nothing, and a long one for coins.
    Tap("PriceTab");
    Tap(Card("Palm") + "/Buy");
    Tap("Badges/Free");
    EXPECT_EQ(Coins(), 360);
    Tap(Card("Sofa") + "/Buy");
    Tap("Badges/SpeedUp");
    EXPECT_EQ(Coins(), 360 - 150 - 40);
    EXPECT_EQ(Building().GetCharm(), 10 + 10 + 40);

    // The limit counts the builds of every room, but does not hold for what is bought.
    Tap(Card("Portrait") + "/Buy");
    Tap("Tray/Rooms");
    Tap("RoomList/50000002/Visit");
    EXPECT_TRUE(IsShown("RoomList/50000002/Current"));
    Tap("RoomList/Close");
    EXPECT_FALSE(IsShown("Badges/Time"));
    Tap("LevelTab");
    Tap(Card("Table") + "/Build");
    AcceptNotice("LANG_Building_ExceedsLimit");
    Tap("PriceTab");
    Tap(Card("Stove") + "/Buy");
    EXPECT_EQ(ConfirmText(), "Not enough coins: you need 70 more.");
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Coins(), 50);
    SavePlayer(120, 2);
    Tap(Card("Stove") + "/Buy");

    // Only the shorter of the two builds ends while the game is closed.
    Quit();
    AdvanceClock(70s);
    EnterRooms(*this);
    EXPECT_TRUE(IsFinished("Stove"));
    Tap("Tray/Rooms");
    Tap("RoomList/50000001/Visit");
    Tap("RoomList/Close");
    EXPECT_TRUE(IsShown("Sofa/Trim"));
    EXPECT_TRUE(IsShown("Portrait/Site"));
    EXPECT_EQ(Reads("Attach_Resource/Charm/Label"), "90");

    Tap("Tray/Back");
    RunUntil([this] { return IsShown("Window_Login"); });
}

}  // namespace VeskGame

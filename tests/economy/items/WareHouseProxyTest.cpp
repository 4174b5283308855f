/*
 * Exercises the store of skins a player owns, rents and wears, through purchases, one-day rents
 * and a clock the tests move by hand. Items come in through the account, are kept as rows in the
 * save, and are read back through the two item proxies. Changes are announced as messages, whose
 * item ids are compared in order as well.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "economy/items/SkinProxy.h"
#include "economy/items/WareHouseProxy.h"
#include "support/Game.h"
#include "support/Heard.h"

namespace VeskGame {
namespace {

using Item = WareHouseProxy::Item;
using TableConsts::SkinTypes;
using testing::ElementsAre;

constexpr const char* DefaultBackground = "40300001";
constexpr const char* Background = "40300002";
constexpr int Day = 86400;

class Inventory : public Game {
protected:
    void SetUp() override {
        BootToMenu();
        // Listening begins after the boot, so that messages from starting up are not counted; the
        // optional allows this late start.
        changes.emplace(AppActionId::WAREHOUSE_CHANGED);
    }

    static WareHouseProxy& WareHouse() { return *GetProxy<WareHouseProxy>(); }
    static SkinProxy& Skins() { return *GetProxy<SkinProxy>(); }
    static Item Stored() { return WareHouse().GetSkin(Background).value(); }

    static void Buy(const std::string& skinId) {
        ASSERT_TRUE(GetProxy<AccountProxy>()->AddItem(skinId, 1, AccountProxy::Reason::Purchase));
    }

    static void Rent() {
        ClientROTableShop offer = Skins().GetShopSkin(Background).value();
        offer.Rent1Day();
        ASSERT_TRUE(GetProxy<AccountProxy>()->AddItem(offer, AccountProxy::Reason::Reward));
    }

    /// The item ids of each message since the last call.
    std::vector<std::vector<std::string>> TakeAnnounced() {
        std::vector<std::vector<std::string>> messages;
        // Taking the list and leaving an empty one makes each call answer only what is new.
        for (const auto& items : std::exchange(changes->payloads, {})) {
            std::ranges::transform(items, std::back_inserter(messages.emplace_back()), &Item::ItemId);
        }
        return messages;
    }

    std::optional<Heard<WareHouseProxy::Items>> changes;
};

TEST_F(Inventory, RentsAddUpAndOwningWinsOverRenting) {
    Rent();
    const Item first = Stored();
    EXPECT_EQ(first.RentStartTime, PhoneSec());
    MustWrite(WareHouse().EquipItem(first));
    AdvanceClock(1h);
    Rent();
    // The second rent lengthens the first and keeps its start: 2 * 86400 seconds counted from the
    // first rent, not from an hour later.
    EXPECT_EQ(std::pair(Stored().RentStartTime, Stored().RentDurationTime), std::pair(first.RentStartTime, 2 * Day));

    Buy(Background);
    Buy(Background);
    Rent();
    const Item owned = Stored();
    // Buying turns the rented row into an owned one in place: same id, still worn. The second
    // purchase does not raise the count, and a later rent does not make it rented again.
    EXPECT_EQ(std::tuple(owned.Id, owned.IsRent, owned.RentDurationTime, owned.Num, owned.IsEquip),
              std::tuple(first.Id, 0, 0, 1, 1));
    EXPECT_EQ(SaveDB().Table<Item>().Where(&Item::ItemId, Background).Count(), 1);
}

TEST_F(Inventory, ARentEndsOnTheSecondAndTheDefaultIsWornAgain) {
    Rent();
    MustWrite(WareHouse().EquipItem(Stored()));
    // Wearing an item announces the one taken off before the one put on.
    EXPECT_THAT(TakeAnnounced(), ElementsAre(ElementsAre(Background), ElementsAre(DefaultBackground, Background)));

    AdvanceClock(24h - 1s);
    // After 86399 of 86400 seconds the rent still holds; the next second ends it.
    WareHouse().CheckItemExpired();
    EXPECT_EQ(Skins().GetDefaultBg()->ItemId, Background);
    AdvanceClock(1s);
    WareHouse().CheckItemExpired();
    EXPECT_FALSE(WareHouse().GetSkin(Background));
    EXPECT_EQ(Skins().GetDefaultBg()->ItemId, DefaultBackground);
    // The first message is the change back to the default, the second the removal of the expired
    // item.
    EXPECT_THAT(TakeAnnounced(), ElementsAre(ElementsAre(Background, DefaultBackground), ElementsAre(Background)));
}

TEST_F(Inventory, EachKindOfSkinIsWornAndTakenOffByItself) {
    EXPECT_TRUE(Skins().GetDefaultFace() && Skins().GetDefaultTextureBg());
    Buy("40100002");
    MustWrite(WareHouse().EquipItem(WareHouse().GetSkin("40100002")));
    MustWrite(WareHouse().EquipItem(WareHouse().GetSkin("40100002")));
    EXPECT_EQ(Skins().GetFaceSkinName(), "40100002");

    MustWrite(WareHouse().UnloadItem(WareHouse().GetSkin("40100002")));
    // Taking off a face leaves none worn, with no default stepping in, and the background is not
    // touched.
    EXPECT_EQ(Skins().GetFaceSkinName(), "");
    EXPECT_FALSE(Skins().GetDefaultFace());
    EXPECT_EQ(Skins().GetDefaultBg()->ItemId, DefaultBackground);
}

TEST_F(Inventory, ARandomLockedSkinIsTheFirstUnownedOfTheKindDrawn) {
    for (const ClientROTableShop& face : Skins().GetShopSkins(SkinTypes::Face)) {
        Buy(face.ItemId);
    }
    Buy(Background);
    std::set<std::string> drawn;
    for (int draw = 0; draw < 60; ++draw) {
        // All faces on offer are owned, so drawing that kind gives no skin, noted as an empty id.
        // Of the backgrounds the default and the bought one are out, which leaves 40300003.
        drawn.insert(Skins().GetRandomSkinLocked().value_or(ClientROTableShop()).ItemId);
    }
    EXPECT_THAT(drawn, ElementsAre("", "40200002", "40300003"));
}

}  // namespace
}  // namespace VeskGame

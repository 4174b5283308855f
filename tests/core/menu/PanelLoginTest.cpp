/*
 * Boots the game to its main menu and reads the screen by object path, to check that the menu
 * follows the saved state. Each test changes stars, coins or worn skins through shared helpers or
 * the proxies, then looks at labels and visibility. A change of stars is followed by an explicit
 * refresh of the panel, while coins and skins are read without one.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/UIController.h"
#include "economy/items/WareHouseProxy.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"
#include "support/Progress.h"

namespace VeskGame {
namespace {

class Menu : public Game {
protected:
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Label>()->Text(); }

    static void Wear(const std::string& skinId) {
        MustWrite(GetProxy<AccountProxy>()->AddItem(skinId, 1, AccountProxy::Reason::Reward));
        WareHouseProxy& wareHouse = *GetProxy<WareHouseProxy>();
        MustWrite(wareHouse.EquipItem(wareHouse.GetSkin(skinId)));
    }
};

TEST_F(Menu, TheExtraChaptersOpenWithEnoughStars) {
    BootToMenu([] {
        Settings().UnlockNeedStarDLC = 6;
        // 3 + 2 stars make 5 of the 6 required, one short, so the entry must stay locked.
        PassLevels({3, 2});
    });
    EXPECT_EQ(TextOf("Extra/Stars/Label"), "5/6");
    EXPECT_THROW(Tap("Extra"), std::runtime_error);

    PassLevels({3, 3});
    GetPanelById(PanelId::Window_Login)->Refresh();
    EXPECT_TRUE(IsShown("Extra/Open/Badge"));
    EXPECT_FALSE(IsShown("Extra/Locked"));
}

TEST_F(Menu, TheResourceBarFollowsTheAccount) {
    BootToMenu();
    // The account already holds 200 coins, so adding 1040 gives the 1,240 shown.
    MustWrite(GetProxy<AccountProxy>()->AddItem(TableConsts::Item_Id_Coin, 1040, AccountProxy::Reason::Reward));
    EXPECT_EQ(TextOf("Attach_Resource/Coins/Label"), "1,240");
    EXPECT_TRUE(IsShown("Attach_Resource/Level") && !IsShown("Attach_Resource/Hints"));
}

TEST_F(Menu, AWholeBackgroundKeepsItsEffectAndATiledOneHidesIt) {
    BootToMenu();
    // A Ref tests false once its object is destroyed, which the last step relies on.
    const Ref<Object> effect = Find("LoginRoot/EffectDock").Children().at(0);
    Wear("40100002");
    RunFrames();
    EXPECT_TRUE(effect && effect->IsActiveInHierarchy());

    Wear("40300002");
    EXPECT_TRUE(IsShown("LoginRoot/Repeat") && !IsShown("LoginRoot/NoRepeat") && !IsShown("LoginRoot/EffectDock"));
    Wear("40300003");
    RunFrames();
    EXPECT_FALSE(effect);
    EXPECT_TRUE(IsShown("LoginRoot/EffectDock/40300003"));
}

}  // namespace
}  // namespace VeskGame

#pragma once

#include <string>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/services/ToolLang.h"
#include "economy/rooms/BuildingProxy.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"
#include "support/Rooms.h"

namespace VeskGame {

/// The fixture of a test that plays in the rooms.
class Rooms : public Game {
protected:
    static BuildingProxy& Building() { return *GetProxy<BuildingProxy>(); }
    static int Coins() { return GetProxy<AccountProxy>()->Account()->Coin; }

    static void SavePlayer(int coins, int level, bool isVip = false) {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([&](ClientRWTableAccount& account) {
            account.Coin = coins;
            account.UserLevel = level;
            account.IsSubscription = isVip ? 1 : 0;
        }));
    }

    /// The path of a piece's card in the lists of the current room.
    static std::string Card(const std::string& furnitureId) {
        const auto offer = Building().GetFurnitureRO(Building().GetDefaultRoom(), furnitureId).value();
        return fmt::format("{}_{}_{}", offer.Id, offer.RoomId, furnitureId);
    }

    static bool IsFinished(const std::string& furnitureId) {
        return Building().GetFurnitureRW(Building().GetDefaultRoom(), furnitureId).value().IsDoneWithBool();
    }

    std::string Reads(const std::string& path) { return Find(path).GetComponent<Label>()->Text(); }

    /// Expects the confirm dialog with the text of that key, and presses its OK.
    void AcceptNotice(const std::string& key) {
        EXPECT_EQ(ConfirmText(), ToolLang::GetMsg(key));
        Tap("Dialog_Confirm/Ok");
    }
};

}  // namespace VeskGame

#pragma once

#include <ostream>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "support/Harness.h"
#include "support/Level.h"

namespace VeskGame {

/// What a player owns, or by how much that changed.
struct Purse {
    int coins = 0;
    int stars = 0;
    int hints = 0;
    int goldHints = 0;

    bool operator==(const Purse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << purse.coins << " coins, " << purse.stars << " stars, " << purse.hints << " hints, "
                   << purse.goldHints << " gold hints";
    }
};

/// The fixture of a test that earns and spends, starting at the menu.
class Economy : public Level {
protected:
    void StartWith(int coins) {
        BootToMenu([coins] {
            SetServerSec(PhoneSec());
            MustWrite(GetProxy<AccountProxy>()->ChangeAccount(
                [coins](ClientRWTableAccount& account) { account.Coin = coins; }));
        });
        Gained();
    }

    /// Quits, and is at the menu again that much later.
    void ComeBackAfter(std::chrono::seconds away) {
        Quit();
        now += away;
        BootToMenu([] { SetServerSec(PhoneSec()); });
    }

    /// By how much the balances changed since this was last asked.
    Purse Gained() {
        const ClientRWTableAccount account = Account();
        const Purse old = std::exchange(seen, {account.Coin, account.Star, account.Hint, account.GoldHint});
        return {seen.coins - old.coins, seen.stars - old.stars, seen.hints - old.hints, seen.goldHints - old.goldHints};
    }

    void TapAndConfirm(const std::string& path) {
        Tap(path);
        Tap("Dialog_Confirm/Ok");
    }

    void BuyInStore(const std::string& button) {
        Tap(button);
        TapAndConfirm("StoreSheet/Buy");
    }

    static ClientRWTableAccount Account() { return GetProxy<AccountProxy>()->Account().value(); }

private:
    Purse seen;
};

}  // namespace VeskGame

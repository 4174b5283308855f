/*
 * Works out which purchase reward tiers can be claimed, matching tier rows from the config
 * database with claim rows from the save database by id. IsDrawEnable joins the two sides: the
 * account's recharge must reach the tier's price, and the save row must exist and not be marked
 * drawn. Marking a tier goes through DrawReward, which later makes IsDrawEnable false.
 */
#include "economy/rewards/paid/RechargeProxy.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/data/DBManager.h"

namespace VeskGame {

using Tier = ClientROTableRechargeBonus;
using TierState = ClientRWTableRechargeBonus;

std::optional<Tier> RechargeProxy::GetBonusRO(const std::string& tierId) const {
    return ConfigDB().Table<Tier>().Where(&Tier::Id, tierId).First();
}

std::optional<TierState> RechargeProxy::GetBonusRW(const std::string& tierId) const {
    return SaveDB().Table<TierState>().Where(&TierState::Id, tierId).First();
}

bool RechargeProxy::IsReached(const Tier& tier) {
    const auto account = GetProxy<AccountProxy>()->Account();
    return account && account->Recharge >= tier.DrawPrice;
}

bool RechargeProxy::IsDrawEnable(const Tier& tier) const {
    const auto state = GetBonusRW(tier.Id);
    return state && !state->IsDrawBool() && IsReached(tier);
}

bool RechargeProxy::IsAnyDrawEnable() const {
    return std::ranges::any_of(ConfigDB().Table<Tier>().All(), [this](const Tier& tier) { return IsDrawEnable(tier); });
}

bool RechargeProxy::DrawReward(const std::string& tierId) {
    return SaveDB().Update(TierState{.Id = tierId, .IsDraw = 1, .DrawTime = PhoneSec()});
}

bool RechargeProxy::WithholdReachedSince(int recharge) {
    return SaveDB().Transaction([&] {
        for (const Tier& tier : ConfigDB().Table<Tier>().All()) {
            // With tiers at 5, 10 and 20, a given sum of 5 and 12 reached now, only the 10 tier is
            // marked.
            if (tier.DrawPrice > recharge && IsDrawEnable(tier) && !DrawReward(tier.Id)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace VeskGame

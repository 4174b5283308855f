#pragma once

#include <optional>
#include <string>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTableRechargeBonus.h"
#include "core/data/tables/ClientRWTableRechargeBonus.h"

namespace VeskGame {

/// The tiers of rewards that the sum of all purchases unlocks.
class RechargeProxy : public DataProxyBase {
public:
    std::optional<ClientROTableRechargeBonus> GetBonusRO(const std::string& tierId) const;
    std::optional<ClientRWTableRechargeBonus> GetBonusRW(const std::string& tierId) const;

    static bool IsReached(const ClientROTableRechargeBonus& tier);
    bool IsDrawEnable(const ClientROTableRechargeBonus& tier) const;
    bool IsAnyDrawEnable() const;
    /// Marks the tier as claimed; the caller grants its rewards.
    [[nodiscard]] bool DrawReward(const std::string& tierId);
    /// Counts as claimed each tier that the purchases reach now and did not at that sum, without its rewards: for
    /// purchases granted again, whose tiers the moment put back no longer tells whether they were claimed.
    [[nodiscard]] bool WithholdReachedSince(int recharge);
};

}  // namespace VeskGame

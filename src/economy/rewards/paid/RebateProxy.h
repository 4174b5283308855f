#pragma once

#include <optional>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientRWTableRebate.h"

namespace VeskGame {

/// The savings plan: bought once for coins, it gathers coins over real time up to a cap.
class RebateProxy : public DataProxyBase {
public:
    std::optional<ClientRWTableRebate> GetArchive() const;
    /// The stored plan, or one that was never bought.
    ClientRWTableRebate RebateData() const { return GetArchive().value_or(ClientRWTableRebate()); }
    [[nodiscard]] bool SaveArchive(const ClientRWTableRebate& plan);

    bool IsRebateEnable() const { return RebateData().IsRebateBool(); }
    int GetRewardAmount() const { return RebateData().RewardAmount; }
    bool IsDrawEnable() const { return GetRewardAmount() > 0; }
    bool IsAmountFull() const;

    void BuyRebate();
    /// Adds the coins of the intervals that have passed, and sets `LeftSec`. Only a bought plan advances.
    void UpdateSec();
    void DrawCoin();

    /// The seconds left of the present interval.
    int LeftSec = 0;

private:
    /// Whether at least one whole interval has passed, and how many.
    static bool IsTimeOut(const ClientRWTableRebate& plan, int& left, int& loops);
};

}  // namespace VeskGame

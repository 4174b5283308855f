#pragma once

#include <optional>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTableDailyBonus.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"

namespace VeskGame {

/// The sign-in calendar: one reward a day, and the same again for a rewarded ad.
class DailyBonusProxy : public DataProxyBase {
public:
    ClientRWTableDailyBonus GetArchive();
    [[nodiscard]] bool SaveArchive(const ClientRWTableDailyBonus& archive);

    int GetMaxDay() const;
    std::optional<ClientROTableDailyBonus> GetBonusByDay(int day) const;
    std::vector<ClientROTableDailyBonus> GetRecentDailyBonus(int dayFrom, int dayCount);

    /// Whether today's reward is still to be claimed.
    static bool IsArchiveDayExpire(const ClientRWTableDailyBonus& archive);
    static bool IsToday(const ClientRWTableDailyBonus& archive, int day);
    /// Starts a finished cycle again.
    void RefreshPeriod();
    /// 0 past the end of the cycle.
    int AddDrawDay(int oldDay) const;

    void DrawReward();
    void DrawRewardAds();

private:
    /// Saves the archive, and grants the rewards of its day, while the stored archive is still the one read.
    void DrawReward(bool isDouble, const ClientRWTableDailyBonus& read, const ClientRWTableDailyBonus& archive);
};

}  // namespace VeskGame

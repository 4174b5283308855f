#pragma once

#include <optional>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "economy/rewards/online/WidgetOnlineBonusData.h"

namespace VeskGame {

/// Rewards the time played each day, and keeps the two counters of that time between runs.
class OnlineBonusProxy : public DataProxyBase {
public:
    /// Loads the counters from the save, and begins a new day when one has come.
    void Setup() override;
    void SaveDataOnExit();
    static void ProgressOnlineSec(float seconds);

    ClientRWTableOnlineBonus GetArchive();
    /// Writes the present counters along with the row.
    [[nodiscard]] bool SaveArchive(ClientRWTableOnlineBonus archive);
    static bool IsArchiveDayExpire(const ClientRWTableOnlineBonus& archive);
    void RefreshPeriod();

    int GetMaxDay() const;
    std::optional<ClientROTableOnlineBonus> GetBonusByDay(int day) const;
    std::optional<ClientROTableOnlineBonus> GetTodayBonus(const ClientRWTableOnlineBonus& archive) const;
    std::optional<ClientROTableOnlineBonus> GetTodayBonus() { return GetTodayBonus(GetArchive()); }

    bool IsDrawDone(int progress) { return GetArchive().IsDrawDone(progress); }
    /// Whether any step of today can be claimed.
    bool IsDrawEnable();
    bool IsDrawEnable(const WidgetOnlineBonusData& step);
    void DrawReward(const WidgetOnlineBonusData& step);
};

}  // namespace VeskGame

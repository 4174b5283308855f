#pragma once

#include <optional>

#include "core/data/tables/ClientROTableOnlineBonus.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

/// One of a day's six rewards for time played. Without a day it needs no time and gives nothing.
struct WidgetOnlineBonusData : WidgetGridData {
    static constexpr int StepCount = 6;

    static WidgetOnlineBonusData Create(int progress, std::optional<ClientROTableOnlineBonus> day);

    int GetOnlineSec() const;
    std::string GetReward() const;
    int GetRewardAmount() const;

    /// The step, from 1.
    int Progress = 0;
    std::optional<ClientROTableOnlineBonus> BonusRO;

private:
    bool HasDay() const;
    bool IsStep() const { return Progress >= 1 && Progress <= StepCount; }
};

}  // namespace VeskGame

/*
 * Answers how long one step of a reward day takes and what it gives. A missing day or a step
 * outside 1 to 6 is logged and gets a fallback value.
 */
#include "economy/rewards/online/WidgetOnlineBonusData.h"

#include "runtime/base/Log.h"

namespace VeskGame {

WidgetOnlineBonusData WidgetOnlineBonusData::Create(int progress, std::optional<ClientROTableOnlineBonus> day) {
    WidgetOnlineBonusData row;
    row.Progress = progress;
    row.BonusRO = std::move(day);
    return row;
}

int WidgetOnlineBonusData::GetOnlineSec() const {
    return HasDay() ? BonusRO->GetOnlineSec(Progress) : 0;
}

std::string WidgetOnlineBonusData::GetReward() const {
    if (!HasDay()) {
        return "";
    }
    if (!IsStep()) {
        Log::Warning("未知进度错误2!{}", Progress);
        // An unknown step still names the first reward, but GetRewardAmount gives 0 for it.
        return BonusRO->Reward1;
    }
    // Steps count from 1 and the rewards from 0, so step 3 reads index 2.
    return BonusRO->Rewards()[Progress - 1].itemId;
}

int WidgetOnlineBonusData::GetRewardAmount() const {
    if (!HasDay()) {
        return 0;
    }
    if (!IsStep()) {
        Log::Warning("未知进度错误3!{}", Progress);
        return 0;
    }
    return BonusRO->Rewards()[Progress - 1].amount;
}

bool WidgetOnlineBonusData::HasDay() const {
    if (!BonusRO) {
        Log::Warning("在线奖励为空错误!");
    }
    return BonusRO.has_value();
}

}  // namespace VeskGame

/*
 * Counts the time played and pays out the steps of the present reward day. The live counters are
 * in Settings(): Setup loads them from the saved row, ProgressOnlineSec advances today's, and
 * SaveArchive copies them back. Setup therefore has to run before any save, or the row would take
 * counters that were never loaded. DrawReward marks a step as claimed and announces it with
 * ONLINE_BONUS_CHANGED.
 */
#include "economy/rewards/online/OnlineBonusProxy.h"

#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/Claims.h"
#include "runtime/base/Log.h"

namespace VeskGame {

using DayRow = ClientROTableOnlineBonus;

void OnlineBonusProxy::Setup() {
    const ClientRWTableOnlineBonus archive = GetArchive();
    Settings().TodayOnlineSec = archive.TodayOnlineSec;
    Settings().HistoryOnlineSec = archive.HistoryOnlineSec;
    // Comes after the counters are loaded, because it may set today's to 0 and save both.
    RefreshPeriod();
}

void OnlineBonusProxy::SaveDataOnExit() {
    // The game is ending, and there is no one left to tell; the seconds played since the last save are lost.
    Sql::MayGoUnwritten(SaveArchive(GetArchive()));
}

void OnlineBonusProxy::ProgressOnlineSec(float seconds) {
    Settings().TodayOnlineSec += seconds;
}

ClientRWTableOnlineBonus OnlineBonusProxy::GetArchive() {
    if (const auto stored = SaveDB().Table<ClientRWTableOnlineBonus>().First()) {
        return *stored;
    }
    Log::Info("未找到在线奖励存档信息错误，初始化首日在线奖励信息！");
    auto first = ClientRWTableOnlineBonus::CreateFirstDay();
    // Unsaved, it is made again at the next read; a claim on it is written, and checked, by itself.
    Sql::MayGoUnwritten(SaveDB().Insert(first));
    return first;
}

// Takes the row by value and puts the live counters over its own, so a caller only has to get the
// day and the claim marks right.
bool OnlineBonusProxy::SaveArchive(ClientRWTableOnlineBonus archive) {
    archive.TodayOnlineSec = static_cast<float>(Settings().TodayOnlineSec);
    archive.HistoryOnlineSec = static_cast<float>(Settings().HistoryOnlineSec);
    return SaveDB().Update(archive);
}

bool OnlineBonusProxy::IsArchiveDayExpire(const ClientRWTableOnlineBonus& archive) {
    return IsDayExpire(archive.StartDate);
}

void OnlineBonusProxy::RefreshPeriod() {
    ClientRWTableOnlineBonus archive = GetArchive();
    if (!IsArchiveDayExpire(archive)) {
        return;
    }
    // Has to come before SaveArchive, which copies this counter into the row; otherwise the new
    // day would start with the old day's seconds.
    Settings().TodayOnlineSec = 0;
    // With 7 days configured, day 6 goes on to day 7, and day 7 starts over at day 1.
    const bool goesOn = archive.Day < GetMaxDay();
    Log::Info("{}", goesOn ? "增加在线奖励天数！" : "重置在线奖励周期！");
    archive.ResetDay(goesOn ? archive.Day + 1 : 1, DateTimeStr());
    // Unsaved, the day is begun again at the next refresh.
    Sql::MayGoUnwritten(SaveArchive(archive));
}

int OnlineBonusProxy::GetMaxDay() const {
    // The count serves as the highest day, so the rows must be numbered from 1 without gaps for
    // each day to be found.
    return ConfigDB().Table<DayRow>().Count();
}

std::optional<DayRow> OnlineBonusProxy::GetBonusByDay(int day) const {
    return ConfigDB().Table<DayRow>().Where(&DayRow::Day, day).First();
}

std::optional<DayRow> OnlineBonusProxy::GetTodayBonus(const ClientRWTableOnlineBonus& archive) const {
    return GetBonusByDay(archive.Day);
}

bool OnlineBonusProxy::IsDrawEnable() {
    const auto today = GetTodayBonus();
    // Without a row for today the loop never runs, and nothing can be claimed.
    for (int progress = 1; today && progress <= WidgetOnlineBonusData::StepCount; ++progress) {
        if (IsDrawEnable(WidgetOnlineBonusData::Create(progress, today))) {
            return true;
        }
    }
    return false;
}

bool OnlineBonusProxy::IsDrawEnable(const WidgetOnlineBonusData& step) {
    // A step without a day needs 0 seconds and passes the time test, so DrawReward checks the day
    // for itself.
    return Settings().TodayOnlineSec >= step.GetOnlineSec() && !IsDrawDone(step.Progress);
}

void OnlineBonusProxy::DrawReward(const WidgetOnlineBonusData& step) {
    const ClientRWTableOnlineBonus read = GetArchive();
    // Refuses a step that was drawn for another day: one made on day 3 no longer counts once the
    // row stands at day 4.
    if (!step.BonusRO || step.BonusRO->Day != read.Day || !IsDrawEnable(step)) {
        return;
    }
    // The claim is marked on a copy, so that `read` stays as it was loaded for the IsUnchanged
    // test.
    ClientRWTableOnlineBonus archive = read;
    archive.DrawProgress(step.BonusRO->Day, step.Progress);
    const RewardSlots reward{{step.GetReward(), step.GetRewardAmount()}};
    const auto claim = reward.front().IsEmpty() ? Claim : ClaimWithNotice;
    if (claim(
            reward, [&] { return IsUnchanged(read); }, [&] { return SaveArchive(archive); })) {
        SendAction(AppActionId::ONLINE_BONUS_CHANGED);
    }
}

}  // namespace VeskGame

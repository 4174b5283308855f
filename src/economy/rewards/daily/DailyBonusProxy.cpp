/*
 * Runs the sign-in calendar from one archive row in the save database and the day table in the
 * configuration. The archive's `Day` is the last day claimed, and its `DrawTime` tells whether a
 * new claim is open. Both ways of claiming first call `RefreshPeriod`, then work out a changed
 * copy of the archive and pass it with the untouched one to the private `DrawReward`, which pays
 * through `Claim`.
 */
#include "economy/rewards/daily/DailyBonusProxy.h"

#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/Claims.h"
#include "runtime/base/Log.h"

namespace VeskGame {

using DayRow = ClientROTableDailyBonus;

ClientRWTableDailyBonus DailyBonusProxy::GetArchive() {
    if (const auto stored = SaveDB().Table<ClientRWTableDailyBonus>().First()) {
        return *stored;
    }
    Log::Info("未找到签到存档信息错误，初始化首日签到信息！");
    auto first = ClientRWTableDailyBonus::CreateFirstDay();
    // Unsaved, it is made again at the next read; a claim on it is written, and checked, by itself.
    Sql::MayGoUnwritten(SaveDB().Insert(first));
    return first;
}

bool DailyBonusProxy::SaveArchive(const ClientRWTableDailyBonus& archive) {
    return SaveDB().Update(archive);
}

int DailyBonusProxy::GetMaxDay() const {
    return ConfigDB().Table<DayRow>().Count();
}

std::optional<DayRow> DailyBonusProxy::GetBonusByDay(int day) const {
    return ConfigDB().Table<DayRow>().Where(&DayRow::Day, day).First();
}

// Both bounds are inclusive. With 30 days and a `dayCount` of 7, a `dayFrom` of 5 reads days 5 to
// 12; 25 would reach 32, so the window slides back to 24 to 30. A finished cycle with a new claim
// open begins again and reads 0 to 7.
std::vector<DayRow> DailyBonusProxy::GetRecentDailyBonus(int dayFrom, int dayCount) {
    const int max = GetMaxDay();
    int from = dayFrom;
    int to = dayFrom + dayCount;
    if (dayFrom >= max && IsArchiveDayExpire(GetArchive())) {
        from = 0;
        to = dayCount;
    } else if (to > max) {
        from = max - dayCount + 1;
        to = max;
    }
    Log::Info("检索签到奖励 [{},{}]", from, to);
    return ConfigDB()
        .Table<DayRow>()
        .Where(Sql::Column(&DayRow::Day) >= from)
        .Where(Sql::Column(&DayRow::Day) <= to)
        .All();
}

bool DailyBonusProxy::IsArchiveDayExpire(const ClientRWTableDailyBonus& archive) {
    return IsDayExpire(archive.DrawTime);
}

// If day 4 was claimed yesterday, today is 5. Once 5 is claimed the archive says 5 and is no
// longer expired, so today is still 5.
bool DailyBonusProxy::IsToday(const ClientRWTableDailyBonus& archive, int day) {
    return day == archive.Day + (IsArchiveDayExpire(archive) ? 1 : 0);
}

void DailyBonusProxy::RefreshPeriod() {
    ClientRWTableDailyBonus archive = GetArchive();
    if (archive.Day >= GetMaxDay() && IsArchiveDayExpire(archive)) {
        archive.ResetDay();
        // Unsaved, the period is begun again at the next refresh.
        Sql::MayGoUnwritten(SaveArchive(archive));
        Log::Info("刷新重置签到周期！");
    }
}

int DailyBonusProxy::AddDrawDay(int oldDay) const {
    if (oldDay < GetMaxDay()) {
        return oldDay + 1;
    }
    Log::Info("领取重置签到周期！");
    return 0;
}

void DailyBonusProxy::DrawReward() {
    RefreshPeriod();
    // Kept unchanged beside the copy, because `IsUnchanged` compares the stored row with it when
    // the claim is written. A second claim worked out from the same row is refused there.
    const ClientRWTableDailyBonus read = GetArchive();
    if (!IsArchiveDayExpire(read)) {
        return;
    }
    ClientRWTableDailyBonus archive = read;
    archive.DrawDay(AddDrawDay(read.Day), DateTimeStr());
    DrawReward(false, read, archive);
}

void DailyBonusProxy::DrawRewardAds() {
    RefreshPeriod();
    const ClientRWTableDailyBonus read = GetArchive();
    const bool isOpen = IsArchiveDayExpire(read);
    if (!isOpen && !read.IsDrawAdsEnable()) {
        return;
    }
    ClientRWTableDailyBonus archive = read;
    // An ad watched before the normal claim moves on to the next day and pays double, the day's
    // share and the ad's. Watched after it, the day stays and pays once more: for a reward of 50
    // that is 100 at once, or 50 and 50.
    archive.DrawAdsDay(isOpen ? AddDrawDay(read.Day) : read.Day, DateTimeStr());
    DrawReward(isOpen, read, archive);
}

void DailyBonusProxy::DrawReward(bool isDouble, const ClientRWTableDailyBonus& read,
                                 const ClientRWTableDailyBonus& archive) {
    // A day without a row in the table ends here, before the archive is saved or anything is paid.
    const auto day = GetBonusByDay(archive.Day);
    if (!day) {
        return;
    }
    RewardSlots rewards = day->Rewards();
    for (RewardSlot& reward : rewards) {
        reward.amount *= isDouble ? 2 : 1;
    }
    if (Claim(
            rewards, [&] { return IsUnchanged(read); }, [&] { return SaveArchive(archive); })) {
        SendAction(AppActionId::DAILY_BONUS_CHANGED);
    }
}

}  // namespace VeskGame

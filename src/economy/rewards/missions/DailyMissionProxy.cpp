/*
 * Moves chains of missions through their steps: the fixed steps come from ConfigDB, while a
 * chain's row in SaveDB holds its amount, start time and place. Progress raises the amount,
 * DrawReward claims the step that HandlingSubId points at, and RrefreshMissionList restarts the
 * chains whose day is over. Progress and DrawReward read the row afresh, change a copy and write
 * that back. Screens learn of changes through DAILY_MISSION_CHANGED.
 */
#include "economy/rewards/missions/DailyMissionProxy.h"

#include <algorithm>

#include "core/common/GameTime.h"
#include "core/common/TableConsts.h"
#include "core/data/DBManager.h"
#include "core/data/SendWhenSaved.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/Claims.h"
#include "runtime/base/Saturating.h"

namespace VeskGame {
namespace {

using Step = ClientROTableDailyMission;
using Chain = ClientRWTableDailyMission;

Sql::Query<Step> StepsOf(const std::string& missionId) {
    return ConfigDB().Table<Step>().Where(&Step::Id, missionId);
}

// Steps count from 0, so a DrawSubId of -1 stands before the first step and marks nothing as
// claimed.
Chain StartedToday(const Chain& chain) {
    return {.Id = chain.Id, .Amount = 0, .StartTime = DateTimeStr(), .DrawSubId = -1, .HandlingSubId = 0};
}

}  // namespace

std::vector<Chain> DailyMissionProxy::GetAllRWMissions() const {
    return SaveDB().Table<Chain>().All();
}

std::optional<Chain> DailyMissionProxy::GetMissionRW(const std::string& missionId) const {
    return SaveDB().Table<Chain>().Where(&Chain::Id, missionId).First();
}

std::optional<Step> DailyMissionProxy::GetMissionRO(const std::string& missionId) const {
    return StepsOf(missionId).First();
}

std::optional<Step> DailyMissionProxy::GetMissionRO(const std::string& missionId, int step) const {
    return StepsOf(missionId).Where(&Step::SubId, step).First();
}

int DailyMissionProxy::GetMissionCount(const std::string& missionId) const {
    return StepsOf(missionId).Count();
}

std::vector<Step> DailyMissionProxy::GetDistinctROMissions() const {
    std::vector<Step> steps = ConfigDB().Table<Step>().All();
    // Drops only neighbours with the same Id, so the table has to keep a chain's steps together:
    // A, A, B gives A, B, but A, B, A stays as three.
    steps.erase(std::unique(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.Id == b.Id; }),
                steps.end());
    return steps;
}

// A chain with no steps in the config, or of type Once, never expires.
bool DailyMissionProxy::IsExpired(const Chain& chain) const {
    const auto first = GetMissionRO(chain.Id);
    return first && first->MissionType != static_cast<int>(TableConsts::MissionTypes::Once) &&
           IsDayExpire(chain.StartTime);
}

bool DailyMissionProxy::IsAnyDrawEnable() const {
    return std::ranges::any_of(GetAllRWMissions(), [this](const Chain& chain) {
        const auto step = GetMissionRO(chain.Id, chain.HandlingSubId);
        return step && chain.IsDrawEnable(step->Ar) && !IsExpired(chain);
    });
}

void DailyMissionProxy::RrefreshMissionList(bool isSendAction) {
    std::vector<Chain> restarted;
    for (const Chain& chain : GetAllRWMissions()) {
        if (IsExpired(chain)) {
            restarted.push_back(StartedToday(chain));
        }
    }
    if (!restarted.empty()) {
        // Unsaved, they are begun again at the next refresh; a claim reads its chain afresh.
        Sql::MayGoUnwritten(SaveDB().UpdateAll(restarted));
    }
    // DialogDailyMission passes false, because it rebuilds its list itself right after.
    if (isSendAction) {
        SendAction(AppActionId::DAILY_MISSION_CHANGED);
    }
}

void DailyMissionProxy::DrawReward(const Chain& shown) {
    const auto read = GetMissionRW(shown.Id);
    const auto step = read ? GetMissionRO(read->Id, read->HandlingSubId) : std::nullopt;
    if (!step || !read->IsDrawEnable(step->Ar) || IsExpired(*read)) {
        return;
    }
    // A copy, so that *read still holds the row as it was for IsUnchanged.
    Chain chain = *read;
    ClaimStepInHand(chain);
    const auto mark = [&] { return SaveDB().Update(chain); };
    if (ClaimWithNotice(
            step->Rewards(), [&] { return IsUnchanged(*read); }, mark)) {
        RrefreshMissionList(true);
    }
}

// Steps forward but stays on the last one. With 3 steps, claiming step 1 gives DrawSubId 1 and
// HandlingSubId 2; claiming step 2 leaves both at 2.
void DailyMissionProxy::ClaimStepInHand(Chain& chain) const {
    chain.DrawSubId = chain.HandlingSubId;
    chain.HandlingSubId = std::min(chain.HandlingSubId + 1, GetMissionCount(chain.Id) - 1);
}

void DailyMissionProxy::Progress(const std::string& missionId, int amount) {
    Progress(missionId, amount, false);
}

void DailyMissionProxy::ProgressOnceAsClaimed(const std::string& missionId) {
    Progress(missionId, 1, true);
}

void DailyMissionProxy::Progress(const std::string& missionId, int amount, bool isReachedClaimed) {
    const auto stored = GetMissionRW(missionId);
    if (!stored || amount <= 0) {
        return;
    }
    // Restarting first keeps an earlier day's amount out of today's count.
    Chain chain = IsExpired(*stored) ? StartedToday(*stored) : *stored;
    AddSaturating(chain.Amount, amount);
    // Claims leave Amount as it is, so one gain can pass several steps. On the last step
    // HandlingSubId no longer moves, and the loop then ends only when IsDrawEnable turns false.
    for (auto step = GetMissionRO(chain.Id, chain.HandlingSubId);
         isReachedClaimed && step && chain.IsDrawEnable(step->Ar); step = GetMissionRO(chain.Id, chain.HandlingSubId)) {
        ClaimStepInHand(chain);
    }
    if (SaveDB().Update(chain)) {
        SendWhenSaved(AppActionId::DAILY_MISSION_CHANGED);
    }
}

}  // namespace VeskGame

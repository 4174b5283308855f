#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTableDailyMission.h"
#include "core/data/tables/ClientRWTableDailyMission.h"

namespace VeskGame {

/// The chains of missions: their progress, their claims, and the daily restart of those that repeat.
class DailyMissionProxy : public DataProxyBase {
public:
    std::vector<ClientRWTableDailyMission> GetAllRWMissions() const;
    std::optional<ClientRWTableDailyMission> GetMissionRW(const std::string& missionId) const;
    std::optional<ClientROTableDailyMission> GetMissionRO(const std::string& missionId) const;
    std::optional<ClientROTableDailyMission> GetMissionRO(const std::string& missionId, int step) const;
    int GetMissionCount(const std::string& missionId) const;
    /// The first step of each chain.
    std::vector<ClientROTableDailyMission> GetDistinctROMissions() const;

    /// Whether the chain starts over today.
    bool IsExpired(const ClientRWTableDailyMission& chain) const;
    /// No chain ever leaves the list.
    bool IsCompleted(const std::string& /*missionId*/) const { return false; }
    bool IsAnyDrawEnable() const;

    void RrefreshMissionList(bool isSendAction);
    /// Claims the present step of the chain as it is stored now, whatever `shown` still says of it.
    void DrawReward(const ClientRWTableDailyMission& shown);

    /// These add to today's progress, as part of the transaction that they are called in.
    void Progress(const std::string& missionId, int amount);
    void ProgressOnce(const std::string& missionId) { Progress(missionId, 1); }
    /// Adds one, and counts each step that the chain then reaches as claimed, without its rewards.
    void ProgressOnceAsClaimed(const std::string& missionId);

private:
    void ClaimStepInHand(ClientRWTableDailyMission& chain) const;
    void Progress(const std::string& missionId, int amount, bool isReachedClaimed);
};

}  // namespace VeskGame

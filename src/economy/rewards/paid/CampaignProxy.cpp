/*
 * Works out the time left of a campaign that repeats, its bonus, and whether the player has looked
 * at it today.
 */
#include "economy/rewards/paid/CampaignProxy.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"

namespace VeskGame {
namespace {

constexpr int PeriodSeconds = 14 * 86400;

}  // namespace

int CampaignProxy::LeftSec() const {
    const int untilDeadline = Settings().CampaignDeadlineSec - GetRealTimeSec();
    // Past the deadline, periods of 1209600 seconds follow one another: 100 seconds after it,
    // 1209500 are left. The result is 0 only at the deadline itself, as the end of a later period
    // already gives a full new one.
    return untilDeadline >= 0 ? untilDeadline : PeriodSeconds - (-untilDeadline % PeriodSeconds);
}

float CampaignProxy::GetCampaignBonus() const {
    return IsCampaignDeadline() ? 0 : Settings().CampaignBonus;
}

bool CampaignProxy::IsDayExpire() const {
    const auto account = GetProxy<AccountProxy>()->Account();
    // Without an account the answer is false.
    return account && GlobalFunctions::IsDayExpire(account->CampaignDateTime);
}

void CampaignProxy::CampaignClicked() {
    // Unsaved, the campaign is only shown again today.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeAccount(
        [](ClientRWTableAccount& account) { account.CampaignDateTime = DateTimeStr(); }));
}

}  // namespace VeskGame

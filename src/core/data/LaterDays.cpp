/*
 * Pulls stored days and times that lie ahead of the clock back to the present, using one template
 * that selects the later rows, overwrites the field and writes them back. The public function runs
 * the text days first, then the moments, inside one transaction, and the first table that cannot
 * be written stops the chain.
 */
#include "core/data/LaterDays.h"

#include <string>

#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableBuildFurniture.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"
#include "core/data/tables/ClientRWTableDailyMission.h"
#include "core/data/tables/ClientRWTableMonthCard.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "core/data/tables/ClientRWTableRebate.h"

namespace VeskGame {
namespace {

template <class Record, class Type>
bool TakeLaterAs(Type Record::*stored, const Type& today) {
    // Strictly later, so with a present of 1000 a row at 1200 becomes 1000, while 900 and 1000 are
    // not touched.
    auto later = SaveDB().Table<Record>().Where(Sql::Column(stored) > today).All();
    for (Record& row : later) {
        row.*stored = today;
    }
    return SaveDB().UpdateAll(later);
}

/// Days in `DayFormat`, compared with `DateTimeStr`.
bool TakeLaterDaysAs(const std::string& today) {
    return TakeLaterAs(&ClientRWTableDailyBonus::DrawTime, today) &&
           TakeLaterAs(&ClientRWTableMonthCard::DrawTimeDate, today) &&
           TakeLaterAs(&ClientRWTableDailyMission::StartTime, today) &&
           TakeLaterAs(&ClientRWTableOnlineBonus::StartDate, today) &&
           TakeLaterAs(&ClientRWTableAccount::CampaignDateTime, today);
}

/// Seconds, compared with the clock that each feature reads. The server's time is 0 until it has been told.
bool TakeLaterMomentsAsNow() {
    const int phoneNow = PhoneSec();
    // While this is 0, every positive rebate time would count as later and be overwritten with 0,
    // so that table is passed over as a success.
    const int serverNow = GetRealTimeSec();
    return TakeLaterAs(&ClientRWTableAccount::SubscriptionDrawTime, phoneNow) &&
           TakeLaterAs(&ClientRWTableBuildFurniture::StartTime, phoneNow) &&
           (serverNow <= 0 || TakeLaterAs(&ClientRWTableRebate::ReadyTimeSec, serverNow));
}

}  // namespace

bool TakeLaterDaysAsToday() {
    return SaveDB().Transaction([] { return TakeLaterDaysAs(DateTimeStr()) && TakeLaterMomentsAsNow(); });
}

}  // namespace VeskGame

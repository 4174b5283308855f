#include "core/data/saves/MendedRows.h"

#include <algorithm>

#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/common/TableConsts.h"
#include "core/data/Schema.h"
#include "runtime/base/Log.h"

namespace VeskGame::MendedRows {
namespace {

/// Each of these is kept as a single row, which every template holds.
using SingleRows = Sql::Records<ClientRWTableAccount, ClientRWTableBuildRoom, ClientRWTableDailyBonus,
                                ClientRWTableDBInfo, ClientRWTableOnlineBonus, ClientRWTableRebate>;

template <class Record>
void Withhold(Record& row) {
    if constexpr (requires { row.Withhold(); }) {
        row.Withhold();
    }
}

/// Whether the mend could not read all of that table, whose rows then came from the template.
bool IsLost(const DataService& save, std::string_view table) {
    const TakeOver& mended = save.Mended();
    return mended.isFileUnreadable || std::ranges::find(mended.unread, table) != mended.unread.end();
}

/// Reads every row of the table, changes it, and writes it back.
template <class Record>
bool Rewrite(Sql::Connection& save, const std::function<void(Record&)>& change) {
    std::vector<Record> rows = save.Table<Record>().All();
    std::ranges::for_each(rows, change);
    return save.InsertOrReplaceAll(std::move(rows));
}

/// Makes each single row that the save lacks again from the template's, and withholds what the row of a table that
/// the mend could not read would give; answers whether any row was made again.
bool RemakeSingleRows(const DataService& save) {
    // The template is opened only for a row that is missing, since its key costs time at each start.
    std::unique_ptr<Sql::Connection> shipped;
    bool isAnyRemade = false;
    SingleRows::ForEach([&]<class Record>(Record) {
        if (!DataService::IsTableExist(*save.Conn, Sql::TableName<Record>())) {
            return;
        }
        // The row of a table that could not be read is the template's, or the one that could: either gives nothing.
        if (IsLost(save, Sql::TableName<Record>())) {
            Sql::MayGoUnwritten(Rewrite<Record>(*save.Conn, [](Record& row) { Withhold(row); }));
        }
        if (save.Conn->Table<Record>().Count() > 0) {
            return;
        }
        if (!shipped && (shipped = DataService::ConnDB(save.TemplateFolder / save.DBName, Sql::OpenFlags::ReadOnly))) {
            DataService::TryKey(shipped.get(), GlobalVariables::KeyDB);
        }
        auto row = shipped ? shipped->Table<Record>().First() : std::nullopt;
        if (!row) {
            return;
        }
        Withhold(*row);
        Log::Warning("{} has no row, and is given the template's again", Sql::TableName<Record>());
        // A row that cannot be written now is still missing at the next start, and made again then.
        isAnyRemade = save.Conn->Insert(*row) || isAnyRemade;
    });
    return isAnyRemade;
}

/// Calls `give` with the row of each id that the configuration names, as the save holds it or as the template has it
/// when the save lacks it, wherever it may have come from the template; writes it back. Answers whether any was
/// missing.
template <class Record, class Kind>
bool RemakeEachOf(const DataService& save, Sql::Connection& config,
                  const std::function<void(Record&, const Kind&)>& give) {
    if (!DataService::IsTableExist(*save.Conn, Sql::TableName<Record>())) {
        return false;
    }
    const bool isTableLost = IsLost(save, Sql::TableName<Record>());
    bool isAnyMissing = false;
    for (const Kind& kind : config.Table<Kind>().All()) {
        const auto stored = save.Conn->Table<Record>().Where(&Record::Id, kind.Id).First();
        if (stored && !isTableLost) {
            continue;
        }
        Record row = stored.value_or(Record{.Id = kind.Id});
        give(row, kind);
        if (!stored) {
            Log::Warning("{} has no row {}, and is given one again", Sql::TableName<Record>(), kind.Id);
            isAnyMissing = true;
        }
        // Unwritten, the row is made again at the next start.
        Sql::MayGoUnwritten(save.Conn->InsertOrReplaceAll(std::vector{row}));
    }
    return isAnyMissing;
}

std::vector<int> PurchaseTimes(Sql::Connection& save, const std::string& payPoint) {
    using History = ClientRWTableHistoryRecharge;
    std::vector<int> times;
    for (const History& purchase : save.Table<History>().Where(&History::Point, payPoint).All()) {
        times.push_back(purchase.Time);
    }
    return times;
}

/// A card is bought at the pay point of its own id, and its purchases stay in the history.
bool RemakeMonthCards(const DataService& save, Sql::Connection& config, const LatestDayOfCopies& latestDayOfCopies) {
    std::optional<std::string> latest;
    const auto give = [&](ClientRWTableMonthCard& card, const ClientROTableMonthCard& kind) {
        if (card.RechargeCount == 0) {
            // The copies are opened only for a card to make again, since each key costs time.
            latest = latest.value_or(std::max(LatestDayKnown(*save.Conn), latestDayOfCopies()));
            card.TakePurchases(PurchaseTimes(*save.Conn, kind.Id), kind.DurationDays, *latest);
        }
    };
    return RemakeEachOf<ClientRWTableMonthCard, ClientROTableMonthCard>(save, config, give);
}

bool RemakeRewardTiers(const DataService& save, Sql::Connection& config) {
    const auto account = DataService::IsTableExist(*save.Conn, Sql::TableName<ClientRWTableAccount>())
                             ? save.Conn->Table<ClientRWTableAccount>().First()
                             : std::nullopt;
    const int recharge = account ? account->Recharge : 0;
    const auto give = [recharge](ClientRWTableRechargeBonus& tier, const ClientROTableRechargeBonus& kind) {
        tier.Withhold(recharge >= kind.DrawPrice);
    };
    return RemakeEachOf<ClientRWTableRechargeBonus, ClientROTableRechargeBonus>(save, config, give);
}

ClaimDay TodayOf(Sql::Connection& config) {
    ClaimDay day{.today = DateTimeStr(), .now = PhoneSec()};
    for (const auto& card : config.Table<ClientROTableMonthCard>().All()) {
        day.cardDays.emplace(card.Id, card.DurationDays);
    }
    for (const auto& step : config.Table<ClientROTableDailyMission>().All()) {
        if (step.MissionType != static_cast<int>(TableConsts::MissionTypes::Once)) {
            day.dailyMissions.insert(step.Id);
        }
    }
    return day;
}

}  // namespace

bool RemakeMissing(const DataService& save, Sql::Connection& config, const LatestDayOfCopies& latestDayOfCopies) {
    bool isAnyRemade = RemakeSingleRows(save);
    isAnyRemade = RemakeMonthCards(save, config, latestDayOfCopies) || isAnyRemade;
    return RemakeRewardTiers(save, config) || isAnyRemade;
}

bool RebuildMonthCard(Sql::Connection& save, Sql::Connection& config, const std::string& cardId) {
    using Kind = ClientROTableMonthCard;
    const auto kind = config.Table<Kind>().Where(&Kind::Id, cardId).First();
    if (!kind) {
        return true;
    }
    ClientRWTableMonthCard card{.Id = cardId};
    card.TakePurchases(PurchaseTimes(save, cardId), kind->DurationDays, LatestDayKnown(save));
    return save.InsertOrReplaceAll(std::vector{card});
}

std::string LatestDayKnown(Sql::Connection& save) {
    std::string latest = DateTimeStr();
    const auto later = [&latest]<class Record>(Sql::Connection& conn, std::string Record::*day) {
        if (DataService::IsTableExist(conn, Sql::TableName<Record>())) {
            for (const Record& row : conn.Table<Record>().All()) {
                latest = std::max(latest, row.*day);
            }
        }
    };
    later(save, &ClientRWTableDailyBonus::DrawTime);
    later(save, &ClientRWTableOnlineBonus::StartDate);
    later(save, &ClientRWTableDBInfo::LatestDay);
    return latest;
}

bool NoteLatestDay(Sql::Connection& save, const std::string& day) {
    auto info = save.Table<ClientRWTableDBInfo>().First();
    if (!info || info->LatestDay >= day) {
        return true;
    }
    info->LatestDay = day;
    return save.Update(*info);
}

bool CountTodaysClaimsAsMade(Sql::Connection& save, Sql::Connection& config) {
    const ClaimDay day = TodayOf(config);
    const bool isWritten = save.Transaction([&] {
        bool isAllWritten = true;
        Schema::SaveTables::ForEach([&]<class Record>(Record) {
            if constexpr (requires(Record row) { row.CountDayAsClaimed(day); }) {
                isAllWritten = isAllWritten && Rewrite<Record>(save, [&](Record& row) { row.CountDayAsClaimed(day); });
            }
        });
        return isAllWritten;
    });
    if (isWritten) {
        Log::Warning("today's claims count as made, since the save was mended");
    }
    return isWritten;
}

}  // namespace VeskGame::MendedRows

#include "core/data/saves/Saves.h"

#include <algorithm>
#include <array>

#include "core/common/GameTime.h"
#include "core/data/Schema.h"
#include "core/data/saves/MendedRows.h"
#include "core/data/saves/RestoredOrders.h"
#include "runtime/base/Clock.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

/// The notices of a mend from the damaged file itself or from a template, from the least that befell a save to the
/// worst.
constexpr std::array Notices = {"LANG_Data_Mended", "LANG_Data_SetAside", "LANG_Data_Unreadable", "LANG_Data_Lost"};
constexpr std::int64_t SecondsBetweenSets = 60;
/// The mark of saves being put back from a set of copies holds this and the set's moment; from older files, nothing.
constexpr std::string_view FromCopyMark = "copy ";
/// General saves below this version also held the level progress.
constexpr int FirstSplitVersion = 7;
constexpr int RepairCandidates = 3;

/// Whether anything beside the save bears its name: a copy, a damaged file set aside, a mend begun. The save's own
/// bytes that a write never finished tell nothing: a first start that was ended leaves them.
bool IsAnyFileOf(const Path& save) {
    const std::string prefix = save.filename().string() + ".";
    const Path unfinished = Files::WritingPath(save);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(prefix) && entry.path() != unfinished) {
            return true;
        }
    }
    return false;
}

/// Adds what a save of an earlier version lacks: the columns of its records, and the indexes as the template has them.
void BringUpToDate(Sql::Connection& save) {
    const auto addColumns = [&save]<class Record>(Record) {
        if (DataService::IsTableExist(save, Sql::TableName<Record>())) {
            save.AddMissingColumns(Record().Columns());
        }
    };
    Schema::SaveTables::ForEach(addColumns);
    Schema::ProgressTables::ForEach(addColumns);

    using Index = Schema::IndexByLevel<ClientRWTableGate>;
    struct Definition {
        std::string sql;

        Sql::Row Columns() { return {"Definition", {{"sql", sql}}}; }
    };
    if (!DataService::IsTableExist(save, Sql::TableName<ClientRWTableGate>())) {
        return;
    }
    const auto present =
        save.Select<Definition>("SELECT sql FROM sqlite_master WHERE type='index' AND name=?", {Index::Name()});
    if (present.size() != 1 || present.front().sql != Index::Statement()) {
        Log::Info("the index {} is made again", Index::Name());
        save.RunOnce(fmt::format("DROP INDEX IF EXISTS [{}]", Index::Name()));
        save.RunOnce(Index::Statement());
    }
}

double SecondsPlayed(Sql::Connection& save) {
    try {
        const auto row = DataService::IsTableExist(save, Sql::TableName<ClientRWTableOnlineBonus>())
                             ? save.Table<ClientRWTableOnlineBonus>().First()
                             : std::nullopt;
        return row ? row->HistoryOnlineSec : 0;
    } catch (const Sql::Error& error) {
        Log::Warning("the time played cannot be read: {}", error.what());
        return 0;
    }
}

}  // namespace

struct Saves::Moment {
    /// The file of each save, the general one first.
    std::array<Path, 2> files;
    /// The moment of a set of copies; none for older files, which the template takes over as an upgrade does.
    std::optional<std::int64_t> copyMade;
};

Saves::Saves(DataService& general, DataService& progress) : general(general), progress(progress) {}

void Saves::Open(Sql::Connection& config) {
    general.Locate();
    progress.Locate();
    copyMade = FinishPuttingBack();
    OpenEach();
    const bool isWholeFromItself =
        std::ranges::all_of(damaged, [](const DataService* save) { return save->Mended().IsWhole(); });
    if (const auto set = isWholeFromItself ? std::nullopt : Copies().FindWhole()) {
        PutBackFrom({{set->copies.at(0), set->copies.at(1)}, set->made}, config);
        copyMade = set->made;
        isRestored = true;
    }
    const bool isAnyFromTemplate =
        !isRestored && std::ranges::any_of(damaged, [](const DataService* save) { return !save->Mended().IsWhole(); });
    // A general save of which nothing could be read took every order paid for with money with it: the store's own
    // list tells them again.
    const bool isEveryOrderLost = !isRestored && std::ranges::find(damaged, &general) != damaged.end() &&
                                  (general.SetAsidePath().empty() || general.Mended().isFileUnreadable);
    const bool isAnyRowRemade = CloseRows(config, isRestored || isFinished || isAnyFromTemplate, isEveryOrderLost);
    if (!isRestored) {
        std::ranges::for_each(damaged, &DataService::PutMendingInPlace);
    }
    NoteToday();
    Notify(isAnyRowRemade);
    mayKeep = !isAnyFromTemplate && !isAnyRowRemade;
    // A start that mended nothing is one real moment of both saves.
    if (damaged.empty() && !isFinished && !isAnyRowRemade) {
        static_cast<void>(Keep());
    }
}

void Saves::OpenEach() {
    // A missing save is judged by what the other one shows, so the saves that are there open first.
    std::vector<DataService*> missing;
    for (DataService* save : {&general, &progress}) {
        if (!Files::Exists(save->DBPath())) {
            missing.push_back(save);
        } else if (save->OpenSave()) {
            BringUpToDate(*save->Conn);
        } else {
            damaged.push_back(save);
        }
    }
    for (DataService* save : missing) {
        if (!save->OpenSave(IsLost(*save))) {
            damaged.push_back(save);
        }
    }
}

bool Saves::IsLost(const DataService& save) const {
    // A save of this name that was played leaves its copies; one that a new version names is begun from the older.
    if (IsAnyFileOf(save.DBPath())) {
        return true;
    }
    if (DataService::QueryDBFileOldThen(save.DBPath().parent_path(), save.DBName, false)) {
        return false;
    }
    // A first start that was ended early made a save with nothing of the player's in it, and no copy yet.
    if (Copies().IsAnyThere()) {
        return true;
    }
    // Each start that opened the saves notes its day in both, so that either tells of the player beside it.
    const DataService& other = &save == &general ? progress : general;
    if (!other.SetAsidePath().empty()) {
        return true;
    }
    const auto info = other.Conn ? other.Conn->Table<ClientRWTableDBInfo>().First() : std::nullopt;
    return info && !info->LatestDay.empty();
}

void Saves::NoteToday() {
    // Either save keeps the latest day that the other has seen too, so that a clock set back before one is lost gives
    // nothing of it again: a month card made again draws up to that day.
    std::string latest = DateTimeStr();
    for (DataService* save : {&general, &progress}) {
        const auto info = save->Conn->Table<ClientRWTableDBInfo>().First();
        latest = std::max(latest, info ? info->LatestDay : "");
    }
    for (DataService* save : {&general, &progress}) {
        Sql::MayGoUnwritten(MendedRows::NoteLatestDay(*save->Conn, latest));
    }
}

void Saves::PutBackFrom(const Moment& moment, Sql::Connection& config) {
    const std::array saves = {&general, &progress};
    const Path before = !general.SetAsidePath().empty()   ? general.SetAsidePath()
                        : Files::Exists(general.DBPath()) ? general.DBPath()
                                                          : Path();
    try {
        for (size_t index = 0; index < saves.size(); ++index) {
            const auto prepare = [&, index](Sql::Connection& mending) {
                mending.RunOnce(fmt::format("DROP TABLE IF EXISTS [{}]", SaveCopies::MarkTable));
                BringUpToDate(mending);
                if (index == 0) {
                    PrepareGeneral(mending, before, config);
                }
            };
            if (moment.copyMade) {
                saves[index]->MendFrom(moment.files[index], prepare);
            } else {
                saves[index]->MendFromOlder(moment.files[index]);
                prepare(*saves[index]->Conn);
            }
        }
    } catch (const Sql::Error& error) {
        std::ranges::for_each(saves, &DataService::PutBack);
        throw FatalError(fmt::format("Cannot mend the saves: {}.", error.what()));
    } catch (const FatalError&) {
        std::ranges::for_each(saves, &DataService::PutBack);
        throw;
    }
    // Both mended saves are whole, the day's claims and the orders owed within them, before either takes its place.
    const std::string mark = moment.copyMade ? fmt::format("{}{}", FromCopyMark, *moment.copyMade) : "";
    if (!Files::Write(MarkPath(), mark)) {
        std::ranges::for_each(saves, &DataService::PutBack);
        throw FatalError(fmt::format("Cannot write {}. Is the disk full?", MarkPath().string()));
    }
    std::ranges::for_each(saves, &DataService::PutMendingInPlace);
    Files::Remove(MarkPath());
    Files::SyncFolder(MarkPath().parent_path());
    if (moment.copyMade) {
        Copies().RemoveAll();
        Log::Warning("the saves came back from their copies");
    }
}

void Saves::PrepareGeneral(Sql::Connection& mending, const Path& before, Sql::Connection& config) const {
    const auto old = before.empty() ? nullptr : DataService::ConnDamagedDB(before);
    RestoredOrders::Queue(old.get(), mending);
    std::string latest = std::max(MendedRows::LatestDayKnown(mending), LatestDayOfCopies());
    try {
        latest = old ? std::max(latest, MendedRows::LatestDayKnown(*old)) : latest;
    } catch (const Sql::Error& error) {
        Log::Warning("the days of {} cannot be read: {}", before.string(), error.what());
    }
    if (!MendedRows::NoteLatestDay(mending, latest) || !MendedRows::CountTodaysClaimsAsMade(mending, config)) {
        throw FatalError("Cannot finish mending the save. Is the disk full?");
    }
}

std::optional<std::int64_t> Saves::FinishPuttingBack() {
    const auto mark = Files::Read(MarkPath());
    if (!mark) {
        return std::nullopt;
    }
    // The mended saves were whole before the mark was written, so what a killed game left undone is only their move.
    Log::Warning("the saves were being put back when the game ended");
    for (DataService* save : {&general, &progress}) {
        if (Files::Exists(save->MendingPath())) {
            save->PutMendingInPlace();
        }
    }
    Files::Remove(MarkPath());
    Files::SyncFolder(MarkPath().parent_path());
    isFinished = true;
    if (!mark->starts_with(FromCopyMark)) {
        return std::nullopt;
    }
    Copies().RemoveAll();
    return ParseInt64(mark->substr(FromCopyMark.size())).value_or(Clock::UnixSeconds());
}

bool Saves::CloseRows(Sql::Connection& config, bool isAnyFromElsewhere, bool isEveryOrderLost) {
    const auto latestOfCopies = [this] { return LatestDayOfCopies(); };
    bool isAnyRowRemade = MendedRows::RemakeMissing(progress, config, latestOfCopies);
    // The rows made again and the closed claims are kept together, before a mended save takes its place.
    const bool isClosed = general.Conn->Transaction([&] {
        isAnyRowRemade = MendedRows::RemakeMissing(general, config, latestOfCopies) || isAnyRowRemade;
        if (isEveryOrderLost) {
            RestoredOrders::Queue(nullptr, *general.Conn);
        }
        return !(isAnyRowRemade || isAnyFromElsewhere) || MendedRows::CountTodaysClaimsAsMade(*general.Conn, config);
    });
    if (!isClosed) {
        std::ranges::for_each(damaged, &DataService::PutBack);
        throw FatalError("Cannot finish mending the save. Is the disk full?");
    }
    return isAnyRowRemade;
}

std::string Saves::LatestDayOfCopies() const {
    const auto set = Copies().FindWhole();
    if (!set) {
        return "";
    }
    // The copy of the general save keeps the days that it had seen, which a clock set back may put after its moment.
    const std::string made = GetSecLocalTime(static_cast<int>(set->made));
    const auto copy = DataService::ConnOldDB(set->copies.front(), Sql::OpenFlags::ReadOnly);
    try {
        return copy ? std::max(made, MendedRows::LatestDayKnown(*copy)) : made;
    } catch (const Sql::Error& error) {
        Log::Warning("the days of {} cannot be read: {}", set->copies.front().string(), error.what());
        return made;
    }
}

Path Saves::MarkPath() const {
    return general.DBPath().string() + ".restoring";
}

void Saves::Notify(bool isAnyRowRemade) {
    if (copyMade) {
        // A save that was deleted left no damaged file to keep.
        const bool isAnySetAside =
            std::ranges::any_of(damaged, [](const DataService* save) { return !save->SetAsidePath().empty(); });
        notice = damaged.empty() || isAnySetAside ? "LANG_Data_FromCopy" : "LANG_Data_FromCopyLost";
        return;
    }
    std::optional<size_t> worst;
    for (const DataService* save : damaged) {
        const TakeOver& mended = save->Mended();
        const bool isLost = save->SetAsidePath().empty();
        const size_t which = isLost ? 3 : mended.isFileUnreadable ? 2 : mended.IsWhole() ? 0 : 1;
        worst = std::max(worst.value_or(0), which);
    }
    if (worst) {
        notice = Notices.at(*worst);
    } else if (isAnyRowRemade) {
        notice = "LANG_Data_PartMissing";
    }
}

std::optional<std::string> Saves::TakeNotice() {
    return std::exchange(notice, std::nullopt);
}

SaveCopies Saves::Copies() const {
    return SaveCopies({general.DBPath(), progress.DBPath()});
}

bool Saves::Keep() {
    NoteToday();
    if (!Copies().Keep({general.Conn.get(), progress.Conn.get()})) {
        return false;
    }
    lastKept = static_cast<double>(Clock::UnixSeconds());
    changesAtLastKeep = general.Conn->ChangeCount() + progress.Conn->ChangeCount();
    return true;
}

bool Saves::KeepIfDue() {
    if (!mayKeep || !general.Conn || !progress.Conn || general.Conn->WasEverRefused() ||
        progress.Conn->WasEverRefused()) {
        return false;
    }
    const double now = static_cast<double>(Clock::UnixSeconds());
    const bool isChanged = general.Conn->ChangeCount() + progress.Conn->ChangeCount() != changesAtLastKeep;
    // A clock set back counts from where it was set to, so that no set is kept back for long.
    const bool isMinuteGone = lastKept < 0 || std::abs(now - lastKept) >= SecondsBetweenSets;
    return isChanged && isMinuteGone && Keep();
}

std::optional<Path> Saves::ProgressOf(const Path& older) const {
    const int version = DataService::QueryVersion(older.filename().string());
    // Saves of one version were played together; those before the split held the levels themselves.
    const Path file =
        version < FirstSplitVersion
            ? older
            : older.parent_path() /
                  fmt::format("{}_v{}.db", DataService::NamePrefixExceptVersion(progress.DBName), version);
    return Files::Exists(file) && !DataService::IsSetAside(file) ? std::optional(file) : std::nullopt;
}

std::optional<Path> Saves::LongestPlayedOlder() const {
    std::optional<Path> best;
    double bestSeconds = SecondsPlayed(*general.Conn);
    for (const Path& file :
         DataService::QueryDBFilesOldThen(general.DBPath().parent_path(), general.DBName, RepairCandidates)) {
        const auto conn =
            DataService::IsSetAside(file) ? nullptr : DataService::ConnOldDB(file, Sql::OpenFlags::ReadOnly);
        if (!conn || !ProgressOf(file)) {
            continue;
        }
        if (const double seconds = SecondsPlayed(*conn); seconds > bestSeconds) {
            best = file;
            bestSeconds = seconds;
        }
    }
    return best;
}

bool Saves::RepairFrom(const Path& older, Sql::Connection& config) {
    const auto progressFile = ProgressOf(older);
    if (!progressFile) {
        return false;
    }
    Log::Info("使用数据库修复 {}", older.filename().string());
    try {
        PutBackFrom({{older, *progressFile}, std::nullopt}, config);
        return true;
    } catch (const FatalError& error) {
        Log::Error("{}", error.what());
        for (DataService* save : {&general, &progress}) {
            if (!save->Conn) {
                save->Reopen();
            }
        }
        return false;
    }
}

}  // namespace VeskGame

/*
 * Answers questions about levels from two databases: one holds the level definitions, the other
 * the player's save rows. Small query builders narrow a table to a chapter and then to a range,
 * and the public methods end them with a count, a total or a first row. The class has no fields,
 * so nothing is cached between calls. Unlocking a level inserts its save row, and the highest
 * numbered row decides how far a chapter is open.
 */
#include "play/levels/LevelProgress.h"

#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "online/analytics/AnalyticsProxy.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using Gate = ClientROTableGate;
using Result = ClientRWTableGate;

// Serves both tables, because their rows share the column names GateType and ChapterId.
template <class Row>
Sql::Query<Row> InChapter(const Sql::Query<Row>& rows, TableConsts::GateTypes type, const std::string& chapterId) {
    return rows.Where(&Row::GateType, type).Where(&Row::ChapterId, chapterId);
}

// Both ends count: 11 to 20 selects ten level numbers.
template <class Row>
Sql::Query<Row> Between(const Sql::Query<Row>& rows, int first, int last) {
    return rows.Where(Sql::Column(&Row::Num) >= first).Where(Sql::Column(&Row::Num) <= last);
}

Sql::Query<Gate> Gates(TableConsts::GateTypes type, const std::string& chapterId) {
    return InChapter(LevelsDB().Table<Gate>(), type, chapterId);
}

Sql::Query<Result> Results(TableConsts::GateTypes type, const std::string& chapterId) {
    return InChapter(ProgressDB().Table<Result>(), type, chapterId);
}

// A level counts when both of its layouts are saved. Stars play no part, so the count can differ
// from what IsPassed says.
int CountSolved(const Sql::Query<Result>& results) {
    return results.Where(Sql::Column(&Result::OrderFixed) != "").Where(Sql::Column(&Result::OrderCand) != "").Count();
}

}  // namespace

std::optional<Gate> LevelProgress::GetGateRO(GateTypes type, const std::string& chapterId, int num) const {
    return Gates(type, chapterId).Where(&Gate::Num, num).First();
}

std::optional<Result> LevelProgress::GetGateRW(GateTypes type, const std::string& chapterId, int num) const {
    return Results(type, chapterId).Where(&Result::Num, num).First();
}

std::optional<ClientROTableShape> LevelProgress::GetShapeRO(const std::string& shapeId) const {
    return LevelsDB().Table<ClientROTableShape>().Where(&ClientROTableShape::Id, shapeId).First();
}

int LevelProgress::GetTotalLevel(GateTypes type, const std::string& chapterId) const {
    return Gates(type, chapterId).Count();
}

// Takes the highest saved number, so gaps among the lower rows make no difference.
int LevelProgress::GetLatestUnlockLevel(GateTypes type, const std::string& chapterId) const {
    const auto latest = Results(type, chapterId).OrderByDescending(&Result::Num).First();
    return latest ? latest->Num : 1;
}

// Level 1 is open even before it has a save row, because the latest level falls back to 1.
bool LevelProgress::IsLevelUnlock(GateTypes type, const std::string& chapterId, int num) const {
    return GetLatestUnlockLevel(type, chapterId) >= num;
}

bool LevelProgress::IsPassed(GateTypes type, const std::string& chapterId, int num) const {
    const auto result = GetGateRW(type, chapterId, num);
    return result && result->Star > 0;
}

// Divides rounding up: with 10 levels to a page, latest level 10 gives 19 / 10 = 1 and level 11
// gives 20 / 10 = 2. The setting must be above zero.
int LevelProgress::GetNormalUnlockChapterNum(GateTypes type, const std::string& chapterId) const {
    const int perPage = Settings().PreviewLevelBattle;
    return (GetLatestUnlockLevel(type, chapterId) + perPage - 1) / perPage;
}

int LevelProgress::GetWinStar() const {
    return ProgressDB().Table<Result>().Total(&Result::Star);
}

int LevelProgress::GetWinStar(GateTypes type, const std::string& chapterId) const {
    return Results(type, chapterId).Total(&Result::Star);
}

int LevelProgress::GetWinStar(GateTypes type, const std::string& chapterId, int first, int last) const {
    return Between(Results(type, chapterId), first, last).Total(&Result::Star);
}

// The most that can be won, counted from the level definitions and not from the save rows: 20
// levels give 60.
int LevelProgress::GetTotalStar() const {
    return MostStars * LevelsDB().Table<Gate>().Count();
}

int LevelProgress::GetTotalStar(GateTypes type, const std::string& chapterId) const {
    return MostStars * GetTotalLevel(type, chapterId);
}

int LevelProgress::GetTotalStar(GateTypes type, const std::string& chapterId, int first, int last) const {
    return MostStars * Between(Gates(type, chapterId), first, last).Count();
}

int LevelProgress::GetPassedLevel() const {
    return CountSolved(ProgressDB().Table<Result>());
}

int LevelProgress::GetPassedLevel(GateTypes type, const std::string& chapterId) const {
    return CountSolved(Results(type, chapterId));
}

int LevelProgress::GetPassedLevel(GateTypes type, const std::string& chapterId, int first, int last) const {
    return CountSolved(Between(Results(type, chapterId), first, last));
}

// A level that already has a row is refused, so a repeated call adds nothing and returns false.
bool LevelProgress::UnlockLevel(GateTypes type, const std::string& chapterId, int num) {
    if (GetGateRW(type, chapterId, num)) {
        Log::Info("关卡已经解锁！{}", Describe(type, chapterId, num));
        return false;
    }
    // Compares a count with a level number, which relies on a chapter's levels being numbered from
    // 1 without gaps.
    if (GetTotalLevel(type, chapterId) < num) {
        Log::Info("已经是最后一关！{}", Describe(type, chapterId, num));
        return false;
    }
    auto row = Result::Create(type, chapterId, num, 0, 0, "", "");
    // The analytics event is registered after the insert has succeeded, so a failed insert reports
    // nothing. Its lambda copies the chapter id, because the caller's string may be gone when it
    // runs.
    if (!CreateLevelArchive(row)) {
        return false;
    }
    // A pass that cannot be written takes the new row back with it.
    ProgressDB().AfterCommit([type, chapterId, num] { AnalyticsProxy::LogEventLevel(type, chapterId, num); });
    Log::Info("关卡解锁成功，新建存档！{}", Describe(type, chapterId, num));
    return true;
}

bool LevelProgress::CreateLevelArchive(Result& row) {
    return ProgressDB().Insert(row);
}

bool LevelProgress::UpdateLevelArchive(const Result& row) {
    return ProgressDB().Update(row);
}

std::string LevelProgress::Describe(GateTypes type, const std::string& chapterId, int num) {
    return fmt::format("gateType={} chapterId={} {}", NameOf(type), chapterId, num);
}

}  // namespace VeskGame

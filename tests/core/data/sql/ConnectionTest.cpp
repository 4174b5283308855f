/*
 * Runs the SQL layer on a database in memory, from building queries to nested transactions. The
 * fixture makes empty gate and chapter tables anew for each test. Gates serve the tests of
 * filters, totals, stored values and writes by key. Chapters serve the transaction tests, which
 * compare the rows that stayed with the ids announced after a commit.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/sql/Connection.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableDLC.h"
#include "core/data/tables/ClientRWTableGate.h"
#include "runtime/base/AppLocal.h"

namespace VeskGame {
namespace {

using Gate = ClientRWTableGate;
using Chapter = ClientRWTableDLC;
using Sql::Column;
using TableConsts::GateTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class SqlConnection : public testing::Test {
protected:
    // The account table is left out here, and the test of failed reads relies on its absence.
    SqlConnection() {
        EXPECT_TRUE(db.CreateTable<Gate>());
        EXPECT_TRUE(db.CreateTable<Chapter>());
    }

    // Keeps the order in which the query returns its rows, so one comparison checks both the
    // filter and the sorting.
    std::vector<int> Numbers(const Sql::Query<Gate>& query) {
        std::vector<int> numbers;
        std::ranges::transform(query.All(), std::back_inserter(numbers), &Gate::Num);
        return numbers;
    }

    std::vector<std::string> Chapters() {
        std::vector<std::string> ids;
        std::ranges::transform(db.Table<Chapter>().All(), std::back_inserter(ids), &Chapter::Id);
        return ids;
    }

    /// Adds a chapter, and notes its id once that is committed.
    bool Add(const std::string& id) {
        // Registered before the insert, so a refused insert has a callback waiting as well, and
        // the tests can see that it is dropped with the transaction.
        db.AfterCommit([this, id] { announced.push_back(id); });
        return db.Insert(Chapter::Create(id, 1));
    }

    // Declared before the connection, so it is constructed first and destroyed last.
    AppScope scope;
    Sql::Connection db{":memory:", Sql::OpenFlags::ReadWriteCreate};
    std::vector<std::string> announced;
};

TEST_F(SqlConnection, FiltersOrdersAndAddsUp) {
    std::vector<Gate> gates = {{.GateType = 1, .Num = 3, .Star = 1},
                               {.GateType = 1, .Num = 1, .Star = 3},
                               {.GateType = 2, .Num = 4, .Star = 3},
                               {.GateType = 1, .Num = 2, .Star = 0}};
    ASSERT_TRUE(db.InsertAll(gates));
    // The generated keys are written back into the vector: the fourth row of an empty table gets
    // 4.
    EXPECT_EQ(gates.back().Id, 4);

    const auto all = db.Table<Gate>();
    const auto normal = all.Where(&Gate::GateType, GateTypes::Normal);
    EXPECT_THAT(Numbers(normal), ElementsAre(3, 1, 2));
    // The alternatives are joined to the earlier filter as one group. Num 4 satisfies the second
    // of them but has GateType 2, so it stays out.
    EXPECT_THAT(Numbers(normal.Where(Column(&Gate::Num) < 2 || Column(&Gate::Num) >= 3)), ElementsAre(3, 1));
    EXPECT_THAT(Numbers(all.Where(Column(&Gate::Star) != 0 && Column(&Gate::Num) > 1)), ElementsAre(3, 4));
    // The second order only breaks ties of the first: stars 0, 1, 3, 3 give 2, 3, and then 4
    // before 1.
    EXPECT_THAT(Numbers(all.OrderBy(&Gate::Star).OrderByDescending(&Gate::Num)), ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(normal.OrderBy(&Gate::Num).At(1)->Num, 2);
    // Three rows have positions 0 to 2; a position on either side of them gives an empty result.
    EXPECT_FALSE(normal.At(3) || normal.At(-1));
    EXPECT_EQ(normal.Count(), 3);
    EXPECT_EQ(normal.Total(&Gate::Star), 4);
    EXPECT_EQ(all.Where(&Gate::Num, 9).Total(&Gate::Star), 0);
}

/// What a save edited from outside may hold in a column of numbers, and how it reads in a column of stars (0 to 3)
/// and in one with no bounds of its own.
struct Stored {
    const char* literal;
    int star;
    int number;
};

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();
// Text counts by its leading digits, fractions are cut towards zero, and the result is then held
// to the column's bounds: -2.5 becomes -2 as a number and 0 as a star. The test below picks entry
// 7 by position and expects its literal twice, so new entries belong at the end.
constexpr Stored Edited[] = {
    {"'3'", 3, 3},
    {"'abc'", 0, 0},
    {"'2abc'", 2, 2},
    {"2.5", 2, 2},
    {"-2.5", 0, -2},
    {"NULL", 0, 0},
    {"x'32'", 2, 2},
    {"9223372036854775807", 3, Most},
    {"9223372036854775807", 3, Most},
    {"1e300", 3, Most},
    {"-9223372036854775808", 0, Least},
};

// The sum is taken in 64 bits and narrowed only after clamping, as several values near the limits
// would overflow an int.
int Saturated(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, Least, Most));
}

TEST_F(SqlConnection, AStoredNumberReadsAlikeInTheRecordAConditionAnOrderAndATotal) {
    std::vector<int> ids;
    for (const Stored& stored : Edited) {
        Gate gate;
        ASSERT_TRUE(db.Insert(gate));
        ids.push_back(gate.Id);
        // The literal goes into the statement's text so that SQL stores it with its own type, be
        // it text, fraction, blob or NULL. ChapterId receives the same literal as a bound string,
        // which lets the rows be found by it later.
        const auto edit = fmt::format("UPDATE ClientRWTableGate SET Star = {0}, Num = {0}, ChapterId = ? WHERE Id = ?",
                                      stored.literal);
        ASSERT_TRUE(db.Execute(edit, {stored.literal, gate.Id}));
    }
    const auto all = db.Table<Gate>();
    std::int64_t stars = 0;
    std::int64_t numbers = 0;
    for (size_t index = 0; index < ids.size(); ++index) {
        const Stored& stored = Edited[index];
        SCOPED_TRACE(stored.literal);
        const auto row = all.Where(&Gate::Id, ids[index]);
        EXPECT_EQ(std::tuple(row.First()->Star, row.First()->Num), std::tuple(stored.star, stored.number));
        EXPECT_EQ(std::tuple(row.Total(&Gate::Star), row.Total(&Gate::Num)), std::tuple(stored.star, stored.number));
        EXPECT_EQ(row.Where(&Gate::Star, stored.star).Where(&Gate::Num, stored.number).Count(), 1);
        // The opposite condition has to miss the row. Comparing the raw value would let '2abc'
        // differ from 2 here, although the record reads 2.
        EXPECT_EQ(row.Where(Column(&Gate::Star) != stored.star || Column(&Gate::Num) != stored.number).Count(), 0);
        const auto isSame = [&](const Stored& other) { return other.star == stored.star; };
        // Counted over the whole table, since different literals can read alike: '3', both largest
        // integers and 1e300 all give 3 stars, so four rows match.
        EXPECT_EQ(all.Where(&Gate::Star, stored.star).Count(), std::ranges::count_if(Edited, isSame));
        stars += stored.star;
        numbers += stored.number;
    }
    EXPECT_EQ(all.Total(&Gate::Star), stars);
    EXPECT_EQ(all.Total(&Gate::Num), Saturated(numbers));
    // The negative numbers are -2 and the least int; their sum lies below the int range and is
    // held at its lower end.
    EXPECT_EQ(all.Where(Column(&Gate::Num) < 0).Total(&Gate::Num), Least);
    // Two integers whose sum SQL cannot hold.
    const auto largest = all.Where(&Gate::ChapterId, std::string(Edited[7].literal));
    EXPECT_EQ(std::tuple(largest.Count(), largest.Total(&Gate::Num), largest.Total(&Gate::Star)),
              std::tuple(2, Most, 6));

    const auto read = [](const std::vector<Gate>& gates, int Gate::*member) {
        std::vector<int> values;
        std::ranges::transform(gates, std::back_inserter(values), member);
        return values;
    };
    // Compares the values as read, not the row ids, so rows with equal values may come in either
    // order.
    EXPECT_TRUE(std::ranges::is_sorted(read(all.OrderBy(&Gate::Star).All(), &Gate::Star)));
    EXPECT_TRUE(std::ranges::is_sorted(read(all.OrderBy(&Gate::Num).All(), &Gate::Num)));
    EXPECT_TRUE(std::ranges::is_sorted(read(all.OrderByDescending(&Gate::Num).All(), &Gate::Num), std::greater()));
}

TEST_F(SqlConnection, WritesByKeyAndTakesAnyTextAsAValue) {
    // The quote and the statement behind it must arrive as plain text: the table still answers
    // afterwards, and the row is found by that same text.
    Gate gate{.ChapterId = "x'; DROP TABLE ClientRWTableGate; -- 关", .PassTime = 0.1f};
    Gate other;
    ASSERT_TRUE(db.Insert(gate) && db.Insert(other));
    gate.Star = 2;
    EXPECT_TRUE(db.Update(gate));
    EXPECT_EQ(db.Table<Gate>().Total(&Gate::Star), 2);
    EXPECT_EQ(db.Table<Gate>().Where(&Gate::ChapterId, gate.ChapterId).First()->PassTime, 0.1f);

    EXPECT_TRUE(db.Delete(gate));
    // With its row gone, a second delete and an update both report false; the update does not
    // bring the row back.
    EXPECT_FALSE(db.Delete(gate) || db.Update(gate));
    EXPECT_EQ(db.Table<Gate>().First()->Id, other.Id);
    EXPECT_TRUE(db.DeleteAll<Gate>());
    EXPECT_EQ(db.Table<Gate>().Count(), 0);
}

TEST_F(SqlConnection, MapsAResultByNameAndNeverTakesAFailedReadForAnEmptyTable) {
    const auto rows = db.Select<ClientRWTableAccount>("SELECT 7 AS Unknown, ? AS Coin, 'Ann' AS NickName", {5});
    ASSERT_EQ(rows.size(), 1);
    // Columns are matched by name. UserLevel is not part of the result and reads 1, not 0.
    EXPECT_EQ(std::tuple(rows[0].Coin, rows[0].NickName, rows[0].UserLevel), std::tuple(5, "Ann", 1));
    EXPECT_THROW(db.Table<ClientRWTableAccount>().Count(), Sql::Error);
}

TEST_F(SqlConnection, AnInnerTransactionThatDeclinesTakesBackOnlyItsOwn) {
    EXPECT_TRUE(db.Transaction([&] {
        Add("c");
        // The insert itself succeeds; it is the returned false that takes "b" back, and the outer
        // transaction carries on.
        EXPECT_FALSE(db.Transaction([&] { return Add("b") && false; }));
        EXPECT_TRUE(db.Transaction([&] { return Add("a"); }));
        // The inner transaction with "a" has succeeded, yet nothing is announced until the
        // outermost one commits.
        EXPECT_THAT(announced, IsEmpty());
        return true;
    }));
    EXPECT_THAT(Chapters(), ElementsAre("c", "a"));
    EXPECT_THAT(announced, ElementsAre("c", "a"));
}

TEST_F(SqlConnection, AFailureAnywhereTakesBackTheWholeTransaction) {
    EXPECT_FALSE(db.Transaction([&] {
        Add("a");
        // The id is already taken by the row of the outer transaction. Unlike a declined inner
        // transaction, this failure dooms the outer one: "b" is refused next, and returning true
        // no longer helps.
        EXPECT_FALSE(db.Transaction([&] { return Add("a"); }));
        EXPECT_FALSE(Add("b"));
        return true;
    }));
    const auto interrupted = [&]() -> bool {
        Add("c");
        throw std::out_of_range("interrupted");
    };
    EXPECT_THROW(static_cast<void>(db.Transaction(interrupted)), std::out_of_range);
    // The second row repeats the first one's id, so neither may stay.
    EXPECT_FALSE(db.InsertAll(std::vector{Chapter::Create("d", 1), Chapter::Create("d", 1)}));
    EXPECT_THAT(announced, IsEmpty());

    // The connection must be usable again after all these failures, with none of the earlier rows
    // left.
    EXPECT_TRUE(Add("e"));
    EXPECT_THAT(Chapters(), ElementsAre("e"));
}

TEST_F(SqlConnection, ATransactionOfItsOwnTakesBackOnlyItselfWhateverFailsInside) {
    EXPECT_TRUE(db.Transaction([&] {
        Add("a");
        // The innermost insert fails on the "a" added outside. In a plain inner transaction that
        // would doom everything; here only "b" is lost, and "c" can still be added.
        EXPECT_FALSE(db.TransactionOfItsOwn([&] { return Add("b") && db.Transaction([&] { return Add("a"); }); }));
        EXPECT_TRUE(db.TransactionOfItsOwn([&] { return Add("c"); }));
        return true;
    }));
    EXPECT_THAT(Chapters(), ElementsAre("a", "c"));
    EXPECT_THAT(announced, ElementsAre("a", "c"));
}

}  // namespace
}  // namespace VeskGame

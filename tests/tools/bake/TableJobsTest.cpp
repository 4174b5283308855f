/*
 * Bakes texts, tables and chapter folders into databases in a temporary folder, then checks their
 * rows, their query plans and the complaints about faulty input. A test writes its input first and
 * then calls Bake, which returns what was printed to stderr; an empty answer counts as success.
 * Only after that can Open find the databases.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "bake/TableJobs.h"
#include "core/data/DatabaseNames.h"
#include "core/data/chapters/ChapterFolder.h"
#include "core/data/sql/Connection.h"
#include "core/data/tables/ClientROTableLang.h"
#include "core/data/tables/ClientRWTableGate.h"
#include "runtime/base/AppLocal.h"
#include "support/TemporaryFolder.h"

namespace VeskGame::Bake {
namespace {

class TableBake : public testing::Test {
protected:
    // Other languages can only translate keys that have an English text, so these two are the base
    // of the tests.
    TableBake() { WriteAsset(root.path / "texts/EN_US/a.yaml", "LANG_Yes: Yes\nLANG_No: No"); }

    /// What the bake complained of.
    std::string Bake() const {
        Bakery bakery(root.path, root.path / "assets");
        AddTableJobs(bakery);
        testing::internal::CaptureStderr();
        bakery.Run();
        return testing::internal::GetCapturedStderr();
    }

    Sql::Connection Open(const char* name) const {
        Sql::Connection conn(root.path / "assets/Data" / name, Sql::OpenFlags::ReadOnly);
        conn.Key(BuildSettings::DatabaseKey);
        return conn;
    }

    AppScope scope;
    const TemporaryFolder root;
};

TEST_F(TableBake, TakesInTextsAndLevelsAndFallsBackToEnglish) {
    WriteAsset(root.path / "texts/DE/a.yaml", "LANG_Yes: Ja");
    ASSERT_TRUE(ChapterFolder(root.path / "levels/19000001").Write({{"first", {.PassTime = 20}}}));
    ASSERT_EQ(Bake(), "");

    const auto texts = Open(DatabaseNames::Config).Table<ClientROTableLang>().All();
    ASSERT_EQ(texts.size(), 2);
    // No German text was given for LANG_No and no Italian at all, so the English ones stand in.
    // LANG_No comes first although it was written second.
    EXPECT_EQ(std::tuple(texts[0].Key, texts[0].DE, texts[1].DE, texts[1].IT),
              std::tuple("LANG_No", "No", "Ja", "Yes"));
    const auto level = Open(DatabaseNames::Levels).Table<ClientROTableGate>().First().value();
    // Only the name and PassTime were given; the type 1 and the number 1 were filled in on the
    // way.
    EXPECT_EQ(std::tuple(level.GateType, level.Num, level.PassTime), std::tuple(1, 1, 20));
}

/// The steps by which the database would run a query of one chapter's levels.
template <class Gate>
std::string PlanOfAChapter(Sql::Connection conn) {
    struct Step {
        std::string detail;
        Sql::Row Columns() { return {"", {{"detail", detail}}}; }
    };
    const Sql::Condition<Gate> chapter =
        Sql::Column(&Gate::GateType) == 1 && Sql::Column(&Gate::ChapterId) == "19000001" && Sql::Column(&Gate::Num) > 0;
    // A walk in rowid order that stops at the first match would answer this query too, so the
    // planner has a choice. The equal type and chapter and the range of numbers are what an index
    // can narrow down.
    const auto plan =
        conn.Select<Step>(fmt::format("EXPLAIN QUERY PLAN SELECT * FROM [{}] WHERE {} ORDER BY rowid LIMIT 1",
                                      Sql::TableName<Gate>(), chapter.clause.sql),
                          chapter.clause.values);
    // Only the first step counts, the one that says how the table is searched; an empty plan fails
    // the comparison.
    return plan.empty() ? "" : plan.front().detail;
}

TEST_F(TableBake, TheLevelsAndTheResultsOfAChapterAreFoundThroughAnIndex) {
    ASSERT_TRUE(ChapterFolder(root.path / "levels/19000001").Write({{"first", {.PassTime = 20}}}));
    ASSERT_EQ(Bake(), "");
    EXPECT_THAT(PlanOfAChapter<ClientROTableGate>(Open(DatabaseNames::Levels)),
                testing::HasSubstr("USING INDEX ClientROTableGate_Level"));
    EXPECT_THAT(PlanOfAChapter<ClientRWTableGate>(Open(DatabaseNames::Progress)),
                testing::HasSubstr("USING INDEX ClientRWTableGate_Level"));
}

TEST_F(TableBake, AFaultIsReportedWithItsFileAndLine) {
    const std::vector<std::array<std::string, 3>> faults = {
        {"tables/save/ClientROTableShop.yaml", "[]", ":1: this database has no such table"},
        {"tables/config/ClientROTableShop.yaml", "- {Id: 1}\n- {Prize: 2}", ":2: ClientROTableShop has no column"},
        {"tables/config/ClientROTableShop.yaml", "- {Id: 1}\n- {Id: 1}", ":2: the row cannot be added"},
        {"texts/EN_US/b.yaml", "\nLANG_No: Never", ":2: 'LANG_No' is also given at"},
        {"texts/DE/a.yaml", "LANG_Maybe: Vielleicht", ":1: 'LANG_Maybe' has no English text"},
        {"texts/XX/a.yaml", "LANG_No: Nix", ":1: 'XX' is no language"},
    };
    for (const auto& [file, text, complaint] : faults) {
        WriteAsset(root.path / file, text);
        EXPECT_THAT(Bake(), testing::HasSubstr(file + complaint));
        // A fault left in place would show up in the complaints of the next round too.
        Files::Remove(root.path / file);
    }
}

}  // namespace
}  // namespace VeskGame::Bake

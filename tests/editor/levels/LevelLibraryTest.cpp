/*
 * Checks that moving, deleting and creating levels in the editor keeps a chapter's files and the
 * database rows in step. The fixture writes a known set of levels to disk and then has the editor
 * load it, so both sides start equal. A test then acts through the editor, and most of the results
 * are read back with Order(), which spells the whole library as one string and compares every file
 * with its row on the way.
 */
#include "core/data/chapters/ChapterFolder.h"
#include "play/levels/Layout.h"
#include "support/EditorDriver.h"
#include "support/Game.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;

constexpr const char* Normal = "19000001";
constexpr const char* Extra = "19100001";
constexpr const char* Empty = "19100002";

/// Each level is a letter, which is its file's name and, as a code, its time limit.
class LevelLibraryTest : public Game, public EditorDriver {
protected:
    // Game is listed before EditorDriver, so the harness is already constructed when the driver
    // gets its reference.
    LevelLibraryTest() : EditorDriver(static_cast<Harness&>(*this)) {}

    void SetUp() override {
        BootEditor();
        Restock();
    }

    void Restock() {
        // The whole folder goes, so that nothing a former move put in the third chapter is left;
        // that chapter is not written again below.
        std::filesystem::remove_all(LevelsFolder());
        for (const auto& [chapterId, letters] : {std::pair{Normal, "abcde"}, std::pair{Extra, "xy"}}) {
            std::vector<ChapterFolder::Level> levels;
            for (const char letter : std::string(letters)) {
                // The letter converts to its character code: 'b' becomes the name "b" and a
                // PassTime of 98, by which a row can be matched to its file.
                levels.push_back({{letter}, {.PassTime = letter}});
            }
            ASSERT_TRUE(ChapterFolder(LevelsFolder() / chapterId).Write(levels));
        }
        // Loading comes last, since the database has to take over the files as they are now.
        Editor().LoadLevels(LevelsFolder());
    }

    /// The letters of all chapters, which the files and the database must agree on.
    std::string Order() const {
        std::string order;
        for (const char* chapterId : {Normal, Extra, Empty}) {
            for (const auto& [name, gate] : ChapterFolder(LevelsFolder() / chapterId).Read()) {
                order += name;
                const auto row = Editor().GetGate(chapterId, gate.Num);
                EXPECT_TRUE(row && row->PassTime == name[0] && row->GateType == gate.GateType) << name;
            }
            // The bar closes a chapter even if it is empty, so the stocked library reads
            // "abcde|xy||".
            order += '|';
        }
        return order;
    }
};

TEST_F(LevelLibraryTest, MovesKeepTheNumbersWithoutGapsOrAreRefused) {
    struct Case {
        int from;
        const char* chapterId;
        int to;
        bool isFront;
        std::string order;
    };
    // This is also the order after Restock(), and a move counts as accepted exactly when its
    // expected order differs from it.
    const std::string refused = "abcde|xy||";
    // Level 2 is b. In front of 5 it lands before e, "acdbe", and behind 5 after it, "acdeb". An
    // empty chapter takes it at 1 on either side. Refused are the moves that would leave c where
    // it is (3 in front of 4, 3 behind 2) and numbers outside the chapter, such as 0 and 9.
    const std::vector<Case> cases{
        {2, Normal, 5, true, "acdbe|xy||"},  {4, Normal, 2, true, "adbce|xy||"}, {2, Normal, 5, false, "acdeb|xy||"},
        {5, Normal, 2, false, "abecd|xy||"}, {2, Extra, 2, true, "acde|xby||"},  {2, Extra, 2, false, "acde|xyb||"},
        {2, Empty, 1, false, "acde|xy|b|"},  {2, Empty, 1, true, "acde|xy|b|"},  {3, Normal, 4, true, refused},
        {3, Normal, 2, false, refused},      {3, Normal, 9, false, refused},     {3, Normal, 0, true, refused},
        {3, Extra, 0, true, refused},        {3, Extra, 9, true, refused},       {9, Extra, 1, true, refused},
    };
    for (const Case& move : cases) {
        SCOPED_TRACE(fmt::format("{} to {} of {}, front {}", move.from, move.to, move.chapterId, move.isFront));
        // An accepted move changes files and rows, so the cases would build on one another without
        // this.
        Restock();
        EXPECT_EQ(Editor().MoveLevel(GateTypes::Normal, Normal, move.chapterId, move.from, move.to, move.isFront),
                  move.order != refused);
        EXPECT_EQ(Order(), move.order);
    }
}

TEST_F(LevelLibraryTest, OnlyALevelThatExistsIsDeleted) {
    // The chapter holds five levels, which makes 6 the first number past its end.
    for (const int num : {0, -1, 6}) {
        EXPECT_FALSE(Editor().DeleteLevel(Normal, num));
    }
    EXPECT_TRUE(Editor().DeleteLevel(Normal, 2));
    EXPECT_EQ(Order(), "acde|xy||");
    EXPECT_FALSE(Files::Exists(LevelsFolder() / Normal / "b.json"));
}

TEST_F(LevelLibraryTest, ANewLevelIsNamedAfterTheShapesOfItsTrayInWords) {
    struct Case {
        std::vector<const char*> tray;
        const char* name;
    };
    // A shape that occurs twice is named once, so egg, box, box and ramp give
    // "egg-box-and-ramp-left". The cases share one chapter and their order matters: "box" is taken
    // by the first, so the later trays of a single box become "box-two" and "box-three".
    const std::vector<Case> cases{{{ShapeIds::Box}, "box"},
                                  {{ShapeIds::Egg, ShapeIds::Box, ShapeIds::Box, "30100004"}, "egg-box-and-ramp-left"},
                                  {{ShapeIds::Box, ShapeIds::Ball}, "box-and-ball"},
                                  {{ShapeIds::Box}, "box-two"},
                                  {{ShapeIds::Box}, "box-three"}};
    for (const Case& level : cases) {
        ShapeParamDatas tray;
        for (const char* id : level.tray) {
            tray.push_back(ShapeParamData::Create(id, static_cast<int>(tray.size()), TableConsts::BodyTypes::Dynamic));
        }
        // One past the last level, so that the new name is the last one listed.
        const int num = Editor().GetGateTotal(GateTypes::DLC, Extra) + 1;
        auto gate = ClientROTableGate::Create(GateTypes::DLC, Extra, num, 30, "", Layout::Write(tray), 0);
        ASSERT_TRUE(Editor().CreateLevel(gate));
        EXPECT_EQ(ChapterFolder(LevelsFolder() / Extra).ListedNames().back(), level.name);
    }
}

TEST_F(LevelLibraryTest, AMoveWhoseFilesCannotBeWrittenChangesNothing) {
    // A plain file under the chapter's name keeps its folder from being made, so the target of the
    // move cannot be written.
    ASSERT_TRUE(Files::Write(LevelsFolder() / Empty, "a file in the folder's place"));
    EXPECT_FALSE(Editor().MoveLevel(GateTypes::Normal, Normal, Empty, 2, 1, true));
    ExpectError(Empty);
    // Level b must still be in its old chapter; taking it out before the target was written would
    // lose it.
    EXPECT_EQ(Order(), "abcde|xy||");
}

}  // namespace

}  // namespace VeskGame

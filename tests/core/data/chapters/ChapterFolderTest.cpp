/*
 * Takes chapter folders through real files in a temporary directory. Levels are written twice to
 * one folder and read back, and the files themselves are looked at too. The second test feeds
 * faulty texts to the level reader through a single path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/chapters/ChapterFolder.h"
#include "runtime/base/DataNode.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

TEST(ChapterFolder, LevelsComeBackLetterForLetterInTheirOrder) {
    const TemporaryFolder root;
    const ChapterFolder chapter(root.path / "19100002");
    // The escaped quote, bracket and comma inside the string would mislead a plain search for
    // separators, and the number spellings would change if they were parsed and printed again.
    const std::string layout = R"([{"Id":"a \"],\\","PosX":0.100000001490116,"Angle":1E-05},{"Width":1.0}])";
    const ClientROTableGate tower{.PassTime = 20, .OrderFixed = layout, .MeteoriteHard = 2};
    ASSERT_TRUE(chapter.Write({{"dropped", {}}, {"tower", tower}}));
    // This write leaves out "dropped", so that level's file has to go. The two unnamed levels must
    // not overwrite each other.
    ASSERT_TRUE(chapter.Write({{"", {.PassTime = 5}}, {"", {.PassTime = 6}}, {"tower", tower}}));

    const auto levels = chapter.Read();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(std::pair(levels[0].gate.PassTime, levels[1].gate.PassTime), std::pair(5, 6));
    // The tower was written without ChapterId or Num: they read back as the folder's name and its
    // place in the list, counted from 1.
    EXPECT_EQ(levels[2].gate.ToString(),
              "[ClientROTableGate: Id=0, GateType=2, ChapterId=19100002, Num=3, PassTime=20, OrderFixed=" + layout +
                  ", OrderCand=[], MeteoriteHard=2 ]");
    EXPECT_THAT(*Files::Read(root.path / "19100002/tower.json"), testing::HasSubstr("\n    {\"Width\":1.0}\n"));
    EXPECT_FALSE(Files::Exists(root.path / "19100002/dropped.json"));
}

TEST(ChapterFolder, AFaultyLevelFileIsNamed) {
    const TemporaryFolder root;
    const Path file = root.path / "faulty.json";
    // In turn: an array instead of an object, a missing closing brace, no MeteoriteHard, and one
    // field too many.
    for (const char* text : {"[]", R"({"PassTime":20)", R"({"PassTime":20,"OrderFixed":[],"OrderCand":[]})",
                             R"({"PassTime":20,"MeteoriteHard":0,"OrderFixed":[],"OrderCand":[],"Typo":1})"}) {
        ASSERT_TRUE(Files::Write(file, text));
        EXPECT_THAT([&] { ChapterFolder::ReadLevel(file); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(file.string())))
            << text;
    }
}

}  // namespace
}  // namespace VeskGame

/*
 * Runs two of the editor's tools as a user would meet their results: the screenshot run, judged by
 * the picture files it leaves, and the build table, judged by its rows. The screenshot test
 * changes the current folder of the whole process and puts it back once the run is over.
 */
#include "editor/tools/BuildROTableInfo.h"
#include "editor/tools/CaptureItem.h"
#include "editor/tools/CaptureTool.h"
#include "editor/tools/ToolDBMgr.h"
#include "runtime/scene/Stage.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using Tools = Game;

TEST_F(Tools, TheScreenshotRunWritesAFullSizePictureForEachLanguage) {
    const Path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(dataFolder.path);
    // Half the width and height of the expected picture, so the size checked below cannot simply
    // be that of the window.
    screenSize = {540, 960};
    Launch(CaptureToolInfo());
    RunFrames();
    CaptureItem& tool = *Stage::Current().FindComponent<CaptureItem>();
    // The full run would make 112 pictures; two languages with two screenshots cut it to four.
    EXPECT_EQ(std::ssize(tool.LangIdList) * tool.screenshotCount, 112);
    tool.LangIdList = {"EN_US", "TH"};
    tool.screenshotCount = 2;
    Tap("Capture");
    EXPECT_FALSE(IsShown("Capture"));
    // The button is hidden during the run, so its return marks the end.
    RunUntil([this] { return IsShown("Capture"); });
    std::filesystem::current_path(workingFolder);

    const Path output = dataFolder.path / "TargetScreenshot";
    EXPECT_THAT(Files::FindAll(output, ".png"),
                testing::ElementsAre(output / "EN_US/9_16_01.png", output / "EN_US/9_16_02.png",
                                     output / "TH/9_16_01.png", output / "TH/9_16_02.png"));
    const Pixels picture = Pixels::Load(output / "TH/9_16_02.png");
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
}

TEST_F(Tools, TheBakedBuildTableNamesBothPlatforms) {
    BootEmpty();
    BuildDBMgr::Instance().Setup();
    const auto rows = BuildDBMgr::Instance().RODB().Conn->Table<BuildROTableInfo>().All();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].IsAndroid() && !rows[0].IsIOS());
    EXPECT_EQ(rows[1].ToString(), "[BuildROTableInfo: Name=iOS, AppName=Tovalin Up, TargetPlatform=1]");
}

}  // namespace

}  // namespace VeskGame

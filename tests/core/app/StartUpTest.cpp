/*
 * Starts the game inside the test process, steps it frame by frame and judges it by its log,
 * panels, message payloads and saves. Most tests call BootToMenu and then press keys, tap or
 * change scenes; the first two call Launch themselves, since they look at the start itself. In the
 * test with two copies a forked child and its parent share one data folder, and a pipe tells the
 * parent when the child has written.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/GameInfo.h"
#include "core/app/Main.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/ui/UIController.h"
#include "editor/tools/CaptureTool.h"
#include "runtime/base/FatalError.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Time.h"
#include "support/Game.h"
#include "support/Heard.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

using StartUp = Game;

TEST_F(StartUp, SetsUpTheManagersInTheirOrderAndIsReadyAFrameLater) {
    Launch(GameInfo());
    Settings().StartTimeTest = true;
    Settings().IsOverrideRWDB = true;
    RunFrames();
    Settings().ServerUrl.clear();

    std::vector<std::string> timed;
    for (const LogEntry& entry : log) {
        // The text before the mark names the step, so the collected list is the order of the
        // set-up. A step whose logged time does not begin with 00:00: is left out and fails the
        // comparison.
        if (const size_t end = entry.message.find(" 耗时 00:00:"); end != std::string::npos) {
            timed.push_back(entry.message.substr(0, end));
        }
    }
    EXPECT_THAT(timed, ElementsAre("GlobalVariables", "ToolOutLog", "AppsFlyerManager", "ToolCrossPlatform",
                                   "DBManager", "DataProxyManager", "ToolLang", "UIController", "NetEngine",
                                   "SceneLoader", "Downloader", "AdsManager", "IAPManager", "FacebookManager"));
    // The flag was set before the first frames and is cleared by now, so it serves one start.
    EXPECT_FALSE(Settings().IsOverrideRWDB);
    EXPECT_EQ(CountInLog("通知入口逻辑加载完成"), 0);

    RunFrames();
    EXPECT_EQ(CountInLog("通知入口逻辑加载完成"), 1);
    EXPECT_EQ(CountInLog("加载主场景完成!"), 1);
    EXPECT_EQ(CountInLog("加载主场景!"), 0);
}

TEST_F(StartUp, AMissingFirstSceneIsFatal) {
    AppInfo info = GameInfo();
    info.firstScene = "Scene_Lost";
    EXPECT_THROW(Launch(info), FatalError);
    ExpectError("Scene_Lost");
}

TEST_F(StartUp, ASecondCopyOnTheSameSaveIsRefusedUntilTheFirstEndsAndKilledItLeavesTheSaveUsable) {
    // The first copy runs in a child, since this process may not fork once it has run the game.
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        close(ready[0]);
        BootToMenu([] {
            MustWrite(
                GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 77; }));
        });
        const char mark = problems.empty() ? 'y' : 'n';
        if (write(ready[1], &mark, 1) == 1) {
            pause();
        }
        // _exit keeps the child from returning into the test runner and from running the exit
        // handlers it inherited.
        _exit(EXIT_FAILURE);
    }
    // With the parent's write end closed, a child that dies before it writes gives read an end of
    // file, and the test fails instead of waiting for ever.
    close(ready[1]);
    char mark = 0;
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    ASSERT_EQ(mark, 'y');

    // A player may clear the folder out while the game runs. The saves that it holds open must stay held.
    for (const Path& file : std::filesystem::directory_iterator(dataFolder.path)) {
        if (file.extension() != ".db") {
            std::filesystem::remove_all(file);
        }
    }
    for (const AppInfo& info : {GameInfo(), EditorInfo(), CaptureToolInfo()}) {
        EXPECT_THAT([&] { Launch(info); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(info.title + " is already running")));
    }
    EXPECT_EQ(CountInLog("入口实例化"), 0);
    EXPECT_EQ(CountInLog("初始化数据库"), 0);

    // SIGKILL leaves the first copy no chance to close its databases, and waitpid makes certain
    // that it is gone, with its locks, before the next start.
    ASSERT_EQ(kill(first, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    close(ready[0]);
    BootToMenu();
    EXPECT_EQ(GetProxy<AccountProxy>()->Account()->Coin, 77);
    for (const Path& file : std::filesystem::directory_iterator(dataFolder.path)) {
        EXPECT_THAT(file.filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }
}

TEST_F(StartUp, TheBackKeyAsksBeforeQuitting) {
    BootToMenu();
    PressKey(Key::Back);
    Tap("Dialog_Confirm/Close");
    EXPECT_FALSE(Application::Current().IsQuitting());

    PressKey(Key::Back);
    Tap("Dialog_Confirm/Ok");
    EXPECT_TRUE(Application::Current().IsQuitting());
}

TEST_F(StartUp, TheBackKeyThatClosesAMenuOrLeavesATextFieldAsksNothingMore) {
    BootToMenu();
    OpenDialog(PanelId::Dialog_Config);
    Tap("Dialog_Config/Language");
    PressKey(Key::Back);
    EXPECT_FALSE(IsShown("PopupMenu"));
    EXPECT_FALSE(IsShown("Dialog_Confirm"));

    OpenDialog(PanelId::Dialog_SignUp);
    Tap("Dialog_SignUp/Name");
    PressKey(Key::Back);
    EXPECT_FALSE(IsShown("Dialog_Confirm"));

    // The text field took the press before this one, so this one reaches the question.
    PressKey(Key::Back);
    EXPECT_TRUE(IsShown("Dialog_Confirm"));
}

TEST_F(StartUp, ASceneChangeGoesThroughTheLoadingWindowAndKeepsTheManagers) {
    BootToMenu();
    const Ref<Main> main = Main::Instance();
    const Ref<PanelBase> firstMenu = GetPanelById(PanelId::Window_Login);
    const Heard<ChangeSceneData::Ptr> starts(AppActionId::SCENE_BUILDING_LOAD_START);
    const Heard<ChangeSceneData::Ptr> ends(AppActionId::SCENE_BUILDING_LOAD_DONE);

    ChangeScene(GlobalConsts::Scene_Building);
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Loading));
    RunFrames();
    // The old menu is gone by now, yet the start message comes only in later frames.
    EXPECT_TRUE(starts.payloads.empty());
    EXPECT_FALSE(firstMenu);
    RunUntil([] { return IsPanelOpening(PanelId::Window_Building); });
    ASSERT_EQ(starts.payloads.size(), 1);
    EXPECT_EQ(ends.payloads, starts.payloads);
    EXPECT_EQ(starts.payloads[0]->SceneFrom, TableConsts::SceneTypes::Main);

    ChangeScene(GlobalConsts::Scene_Main);
    RunUntil([] { return IsPanelOpening(PanelId::Window_Login); });
    EXPECT_EQ(main, Main::Instance());
    // The main scene brings its entry a second time. That one finds the living Main and steps
    // back, so the ready message stays at one.
    EXPECT_EQ(CountInLog("入口跳过二次实例化！"), 1);
    EXPECT_EQ(CountInLog("通知入口逻辑加载完成"), 1);
    EXPECT_FALSE(IsShown("Launch"));
}

TEST_F(StartUp, AnUnknownSceneIsReportedAndTellsNoOwner) {
    BootToMenu();
    ChangeScene("Scene_Lost");
    RunFor(1s);
    for (const char* error :
         {"未找到SceneData错误！Scene_Lost", "未知场景切换错误！", "no template", "场景跳转异常", "未知场景错误！"}) {
        ExpectError(error);
    }
    EXPECT_EQ(Stage::Current().SceneName(), GlobalConsts::Scene_Main);
}

TEST_F(StartUp, TimePlayedStillCountsAfterWeeksOfPlayButNotWhileTimeStands) {
    BootToMenu();
    // A float near 2^21 has steps of 0.25, so frame times under 0.125 added to it one by one would
    // round away. Reaching 2097162 within 0.01 shows that they are not lost.
    Settings().HistoryOnlineSec = 1 << 21;
    RunFor(10s);
    EXPECT_NEAR(Settings().HistoryOnlineSec, (1 << 21) + 10, 0.01);

    Time::SetScale(0);
    RunFor(10s);
    EXPECT_NEAR(Settings().HistoryOnlineSec, (1 << 21) + 10, 0.01);
}

}  // namespace
}  // namespace VeskGame

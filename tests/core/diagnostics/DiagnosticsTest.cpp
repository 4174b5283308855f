/*
 * Covers the game's aids for finding faults: log lines on the screen, the log's copy on disk, the
 * frame rate display and the automatic choice of quality. Except for the frame rate test, which
 * starts empty, each boots to the menu. Frame length is set through frameSeconds, so the rates do
 * not depend on the machine.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/diagnostics/ToolOutLog.h"
#include "core/diagnostics/WidgetQualityDetect.h"
#include "runtime/scene/Time.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using Diagnostics = Game;

bool IsQualityOn() {
    return GetProxy<AccountProxy>()->Account()->IsQualityOnBool();
}

TEST_F(Diagnostics, TheLastExceptionsAreDrawnOnlyUntilStartUpEnds) {
    const auto batchCount = [] { return Application::Current().Draw().Batches().size(); };
    BootToMenu([&] {
        const size_t before = batchCount();
        // More exceptions than are kept. The 21 lines checked below end with the last ten, 16 to
        // 25, at two lines each for message and trace; the plain error adds none.
        for (int number = 1; number <= 25; ++number) {
            Log::Exception(std::runtime_error(fmt::format("fault {}", number)), "its trace");
        }
        Log::Error("a plain fault");
        EXPECT_GE(batchCount(), before + 21);
    });
    ExpectError("fault");

    const auto& lines = ToolOutLog::Instance()->Lines();
    ASSERT_EQ(lines.size(), 21);
    EXPECT_THAT(lines[1], testing::HasSubstr("fault 16"));
    EXPECT_EQ(lines.back(), "its trace");
    const size_t withLines = batchCount();
    // Start-up is over, so switching the display off must not change what is drawn, even though
    // the lines are still held.
    ToolOutLog::Instance()->SetEnabled(false);
    EXPECT_EQ(batchCount(), withLines);
}

TEST_F(Diagnostics, TheCopyOfTheLogStartsAfreshInEachRun) {
    const Path copy = dataFolder.path / "outLog.txt";
    ASSERT_TRUE(Files::Write(copy, "an earlier run"));
    BootToMenu();
    EXPECT_FALSE(Files::Exists(copy));

    // Copying begins only with this switch, so the file opens with "one" and not with messages
    // from start-up.
    ToolOutLog::Instance()->IsWirteLogFile = true;
    Log::Info("one");
    Log::Warning("two");
    RunFrames(2);
    EXPECT_THAT(Files::Read(copy).value_or(""), testing::StartsWith("one\ntwo\n"));
}

TEST_F(Diagnostics, TheFrameRateIsSmoothedAndStandsStillWhileTimeIsScaled) {
    BootEmpty();
    frameSeconds = 0.0333f;
    AddUi(R"(
        WidgetFPS: {labelFPS: Rate, labelTime: Time}
        children: [{name: Rate, Label: {}}, {name: Time, Label: {}}])");
    const auto shownAfter = [this](int frames) {
        RunFrames(frames);
        return Find("Rate").GetComponent<Label>()->Text() + "/" + Find("Time").GetComponent<Label>()->Text();
    };

    // Fifteen frames make 0.4995 s and sixteen 0.5328 s; the first figure appears between the two.
    // The true rate is about 30, which the smoothed figure approaches in steps, 18 and then 27.
    EXPECT_EQ(shownAfter(15), "/");
    EXPECT_EQ(shownAfter(1), "18/55 ms");
    Time::SetScale(0.5f);
    EXPECT_EQ(shownAfter(100), "18/55 ms");
    Time::SetScale(1);
    EXPECT_EQ(shownAfter(16), "27/37 ms");
}

TEST_F(Diagnostics, EachDetectorSetsTheQualityOnceUnlessItIsSwitchedOff) {
    BootToMenu();
    const auto runAt = [this](float framesPerSecond) {
        frameSeconds = 1 / framesPerSecond;
        RunFor(2.5s);
    };
    Object& first = AddToWorld("{name: First}");
    DetectQuality(first, true);
    runAt(19);
    EXPECT_FALSE(IsQualityOn());

    Object& second = AddToWorld("{name: Second}");
    // The first detector has already done its work, and the second is switched off again before
    // any frame runs. So 60 frames a second, which would turn quality on, changes nothing.
    DetectQuality(first, true);
    DetectQuality(second, true);
    DetectQuality(second, false);
    runAt(60);
    EXPECT_FALSE(IsQualityOn());

    DetectQuality(AddToWorld("{name: Third}"), true);
    // Just above the rate that turned quality off: 19 gives off, 21 gives on.
    runAt(21);
    EXPECT_TRUE(IsQualityOn());
}

}  // namespace
}  // namespace VeskGame

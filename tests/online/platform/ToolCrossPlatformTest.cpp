/*
 * Boots the game as a desktop and as a phone and compares what the platform tool answers, measures
 * and shares. On the phone the calls go to a recorder, which hands out numbered objects, answers
 * from a table and notes method calls as text. Work meant for the UI thread is only queued there,
 * so a test has to run it itself.
 */
#include <map>

#include "core/common/GlobalVariables.h"
#include "online/platform/ToolCrossPlatform.h"
#include "runtime/services/JavaCalls.h"
#include "runtime/services/Services.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A phone that writes down every call as "receiver.method(arguments)".
class RecordingJava : public JavaCalls {
public:
    JavaObject CurrentActivity() override { return Named("activity"); }
    JavaObject FindClass(const std::string& className) override { return Named(className); }
    JavaObject Construct(const std::string& className) override { return Named(className); }

    JavaValue CallStatic(JavaObject javaClass, const std::string& method, const Arguments& arguments) override {
        return Call(javaClass, method, arguments);
    }

    JavaValue Call(JavaObject object, const std::string& method, const Arguments& arguments) override {
        std::vector<std::string> texts;
        for (const JavaValue& argument : arguments) {
            const auto* held = std::get_if<JavaObject>(&argument);
            // An argument has to be an object or a string: std::get throws on any other kind.
            texts.push_back(held ? names.at(held->handle) : std::get<std::string>(argument));
        }
        calls.push_back(fmt::format("{}.{}({})", names.at(object.handle), method, fmt::join(texts, ", ")));
        // A method with no scripted answer returns a new object named after itself. That is how a
        // chain reads in the record: getDefaultDisplay gives an object of that name, and
        // getRealSize is then noted on it.
        return answers.contains(method) ? answers.at(method) : Named(method);
    }

    JavaValue GetField(JavaObject object, const std::string& field) override {
        return answers.at(names.at(object.handle) + "." + field);
    }

    void RunOnUiThread(JavaObject, std::function<void()> action) override { uiThread.push_back(std::move(action)); }

    std::map<std::string, JavaValue> answers = {
        {"CallGetLang", "de"},
        {"CallGetCountry", "AT"},
        {"CallGetChannelId", "shop"},
        {"CallGetVersionName", "2.1"},
        {"CallGetVersionCode", 210},
        {"android.graphics.Point.x", 1080},
        {"android.graphics.Point.y", 2160},
        {"android.util.DisplayMetrics.xdpi", 360.0f},
        {"android.util.DisplayMetrics.ydpi", 540.0f},
    };
    std::vector<std::string> calls;
    std::vector<std::function<void()>> uiThread;

private:
    JavaObject Named(const std::string& name) {
        names.push_back(name);
        // The handle is the index of the name just added, so two objects of one name still have
        // different handles.
        return {std::ssize(names) - 1};
    }

    std::vector<std::string> names;
};

class Platform : public Game {
protected:
    void BootOnAndroid() {
        // The old function is copied into the new one before the assignment, so the wrapper calls
        // that copy and not itself. This has to happen before the boot.
        provideServices = [this, provideOthers = provideServices] {
            provideOthers();
            Services::Provide<JavaCalls>(java);
        };
        BootToMenu();
    }

    static std::string Facts() {
        const UtilsBase& backend = *ToolCrossPlatform::Instance()->UtilBackend;
        return fmt::format("{} {} {} {} {} {:.3f}", backend.GetLang(), backend.GetCountry(), backend.GetChannelId(),
                           backend.GetVersionName(), backend.GetVersionCode(), Settings().ScreenInches);
    }

    const std::shared_ptr<RecordingJava> java = std::make_shared<RecordingJava>();
};

TEST_F(Platform, TheDesktopHasFixedAnswersAndOnlyLogsAShare) {
    BootToMenu();
    EXPECT_EQ(Facts(), "en US pc 1.0.0 100 4.656");
    ToolCrossPlatform::Instance()->ShareText("a", "b", "c");
    EXPECT_EQ(CountInLog("分享：activityTitle=a msgTitle=b msgText=c"), 1);
}

TEST_F(Platform, AndroidAnswersThroughTheHelperClassAndMeasuresTheScreen) {
    BootOnAndroid();
    // The screen size is pixels over density: 1080 / 360 = 3 and 2160 / 540 = 4 inches, whose
    // diagonal is 5.
    EXPECT_EQ(Facts(), "de AT shop 2.1 210 5.000");
    EXPECT_THAT(java->calls, Contains("getDefaultDisplay.getRealSize(android.graphics.Point)"));
    EXPECT_THAT(java->calls, Contains("com.veskgame.utils.app.AppUtil.CallGetLang(activity)"));
    EXPECT_TRUE(ToolCrossPlatform::Instance()->UtilBackend->CloudArchive);
}

TEST_F(Platform, AndroidSharesLaterOnItsUiThread) {
    BootOnAndroid();
    // Drops what the boot recorded, because ElementsAre below wants exactly two calls.
    java->calls.clear();
    ToolCrossPlatform::Instance()->ShareText("a", "b", "c");
    ToolCrossPlatform::Instance()->InitAnalytics("KEY");
    // The share was asked for first but is recorded last, since it waits in this queue while the
    // analytics call goes out at once.
    java->uiThread.at(0)();
    EXPECT_THAT(java->calls, ElementsAre("com.veskgame.utils.app.AppUtil.CallInitAnalytics(activity, KEY)",
                                         "com.veskgame.utils.app.AppUtil.CallShareText(activity, a, b, c)"));
}

}  // namespace
}  // namespace VeskGame

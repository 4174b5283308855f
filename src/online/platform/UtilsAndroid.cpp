/*
 * Answers the platform questions on Android by calling Java. Setup first fetches the activity and
 * the helper class, which the later calls pass along, then measures the screen and creates the
 * cloud archive. The getters go through Ask and convert the result with As, so a missing answer
 * becomes an empty string or 0.
 */
#include "online/platform/UtilsAndroid.h"

#include <cmath>

#include "core/common/GlobalVariables.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

/// A Java null, like a result of another type, reads as zero or empty.
template <class T>
T As(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

}  // namespace

void UtilsAndroid::Setup() {
    Log::Info("加载跨平台逻辑Android");
    // This comes first: LoadScreenInfo calls into the activity that it stores.
    LoadActivity();
    LoadScreenInfo();
    LoadCloudArchive();
}

void UtilsAndroid::InitAnalytics(const std::string& appId) {
    java.CallStatic(payCls, "CallInitAnalytics", {hostActivity, appId});
}

void UtilsAndroid::ShareText(const std::string& activityTitle, const std::string& msgTitle,
                             const std::string& msgText) {
    const JavaCalls::Arguments arguments = {hostActivity, activityTitle, msgTitle, msgText};
    // The lambda holds its own copies of the class and the arguments, so it does not depend on
    // this call's locals when the UI thread runs it.
    java.RunOnUiThread(hostActivity, [calls = &java, helper = payCls, arguments] {
        calls->CallStatic(helper, "CallShareText", arguments);
    });
}

std::string UtilsAndroid::GetLang() const {
    return As<std::string>(Ask("CallGetLang"));
}

std::string UtilsAndroid::GetCountry() const {
    return As<std::string>(Ask("CallGetCountry"));
}

std::string UtilsAndroid::GetChannelId() const {
    return As<std::string>(Ask("CallGetChannelId"));
}

std::string UtilsAndroid::GetVersionName() const {
    return As<std::string>(Ask("CallGetVersionName"));
}

int UtilsAndroid::GetVersionCode() const {
    return As<int>(Ask("CallGetVersionCode"));
}

void UtilsAndroid::LoadActivity() {
    hostActivity = java.CurrentActivity();
    payCls = java.FindClass("com.veskgame.utils.app.AppUtil");
}

void UtilsAndroid::LoadScreenInfo() {
    const auto windowManager = As<JavaObject>(java.Call(hostActivity, "getWindowManager", {}));
    const auto display = As<JavaObject>(java.Call(windowManager, "getDefaultDisplay", {}));
    const JavaObject metrics = java.Construct("android.util.DisplayMetrics");
    const JavaObject realSize = java.Construct("android.graphics.Point");
    // Both calls fill the Java object they are given, so their results are ignored and the fields
    // are read from metrics and realSize afterwards.
    java.Call(display, "getMetrics", {metrics});
    java.Call(display, "getRealSize", {realSize});

    const auto inchesAlong = [&](const char* pixels, const char* dpi) {
        // Pixels divided by dots per inch: 1080 x 2400 pixels at 400 dpi give 2.7 and 6.0 inches,
        // and a diagonal of about 6.6. A density of 0 makes this infinite or NaN, which the
        // isfinite test below filters out.
        return static_cast<float>(As<int>(java.GetField(realSize, pixels))) / As<float>(java.GetField(metrics, dpi));
    };
    const float width = inchesAlong("x", "xdpi");
    const float height = inchesAlong("y", "ydpi");
    // A device that reports no density keeps the assumed size.
    if (const float inches = std::sqrt(width * width + height * height); std::isfinite(inches)) {
        Settings().ScreenInches = inches;
    }
}

}  // namespace VeskGame

/*
 * Measures the frame rate once, for one interval, and switches the picture quality if the result
 * disagrees with the account's setting. DetectQuality attaches the widget or disables it, and
 * QualityOff ends detection early.
 */
#include "core/diagnostics/WidgetQualityDetect.h"

#include <utility>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

bool IsQualityOn() {
    // Without an account, quality counts as off.
    const auto account = GetProxy<AccountProxy>()->Account();
    return account && account->IsQualityOnBool();
}

void SwitchQualityTo(bool isHigh) {
    Log::Info("需要切换图像品质！是否为高品质={}", FlagText(isHigh));
    // The call takes no target, and isHigh only reaches the log, so callers compare with
    // IsQualityOn() first.
    GetProxy<AccountProxy>()->SwitchQuality();
}

}  // namespace

REGISTER_COMPONENT(WidgetQualityDetect);

void WidgetQualityDetect::Fields(FieldList& fields) {
    fields.Add("thresholdFPS", thresholdFPS);
    fields.Add("detectDuration", detectDuration);
}

void WidgetQualityDetect::OnTick() {
    if (!IsDetectDone && Measure(detectDuration)) {
        DetectResult();
    }
}

void WidgetQualityDetect::DetectResult() {
    // Marks detection as done and leaves if it already was, so the result is acted on once.
    if (std::exchange(IsDetectDone, true)) {
        return;
    }
    bool wantsHigh = true;
    if (mFpsDeltaTime > 0) {
        Log::Info("检测帧率 fps={}", RealText(1 / mFpsDeltaTime));
        wantsHigh = 1 / mFpsDeltaTime >= thresholdFPS;
    }
    if (wantsHigh == IsQualityOn()) {
        Log::Info("无需切换图像品质！是否为高品质={}", FlagText(wantsHigh));
    } else {
        SwitchQualityTo(wantsHigh);
    }
}

void WidgetQualityDetect::QualityOff() {
    // Set even if quality is already off, so that a later tick cannot turn it on again.
    IsDetectDone = true;
    if (IsQualityOn()) {
        SwitchQualityTo(false);
    }
}

inline namespace GlobalFunctions {

void DetectQuality(Object& object, bool isEnable) {
    Log::Info("检测画面品质 {} isEnable={}", object.name, FlagText(isEnable));
    if (isEnable) {
        object.GetOrAddComponent<WidgetQualityDetect>();
    } else if (auto* detector = object.GetComponent<WidgetQualityDetect>()) {
        detector->SetEnabled(false);
    }
}

}  // namespace GlobalFunctions
}  // namespace VeskGame

/*
 * Runs the screenshot batch: one click walks through the languages, and within each through the
 * pictures, writing one PNG per step. `CaptureAll` starts `CaptureLang` for one language at a time
 * and polls a flag until it is finished. The two share their counters and flags as members, so
 * only one batch can run at once.
 */
#include "editor/tools/CaptureItem.h"

#include "core/services/ToolLang.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

/// Whatever the size of the window.
const glm::ivec2 PictureSize(Screen::CanvasWidth, Screen::LeastCanvasHeight);
// Matches no index in `goImgs`, so `ShowOnly` hides every picture.
constexpr int NoPicture = -1;

}  // namespace

REGISTER_COMPONENT(CaptureItem);

void CaptureItem::Fields(FieldList& fields) {
    fields.Add("goBtnCapture", goBtnCapture);
    fields.Add("goImgs", goImgs);
    fields.Add("resolutionPrefix", resolutionPrefix);
    fields.Add("screenshotCount", screenshotCount);
    fields.Add("setEnvTime", setEnvTime);
    fields.Add("saveFileTime", saveFileTime);
}

void CaptureItem::OnBegin() {
    OnClick(goBtnCapture, this, &CaptureItem::OnBtnCaptureClick);
    LangIdList = {"EN_US", "ZH_TW", "ZH_CN", "ID", "FR", "KO", "RU", "DE", "JP", "PT", "ES", "TH", "VI", "IT"};
}

std::string CaptureItem::GetLangName(const std::string& langId) {
    return ToolLang::Instance().NameOfColumn(langId);
}

Path CaptureItem::PathOutputScreenshot() {
    return std::filesystem::current_path() / "TargetScreenshot/";
}

// The number in the name starts at 1: index 0 with the prefix `9_16` gives `9_16_01.png`.
Path CaptureItem::BuildOutputEnv(const std::string& langId, int index) {
    const Path folder = PathOutputScreenshot() / langId;
    // A folder that cannot be made is reported when its files cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    Localization::Current().SetLanguage(GetLangName(langId));
    ShowOnly(index);
    const std::string fileName = fmt::format("{}_0{}.png", resolutionPrefix, index + 1);
    Log::Info("输出文件:{}/{}", langId, fileName);
    return folder / fileName;
}

void CaptureItem::OnBtnCaptureClick() {
    StartRoutine(*this, CaptureAll());
}

Routine CaptureItem::CaptureAll() {
    // Kept so that the language in use before the batch can be put back at the end.
    const std::string language = Localization::Current().Language();
    Log::Info("遍历语言开始+");
    Log::Info("分辨率：{}", resolutionPrefix);
    // The hidden button keeps a second click from starting a batch on the same counters.
    goBtnCapture->SetActive(false);
    LoopLangDoneCount = 0;
    IsLoopLangDone = false;
    while (!IsLoopLangDone) {
        const std::string langId = LangIdList.at(LoopLangDoneCount);
        Log::Info("截图开始+ {}", langId);
        StartRoutine(*this, CaptureLang(langId));
        // `CaptureLang` must have cleared this flag by now, because it is still true from the
        // previous language.
        while (!IsLoopScreenshotDone) {
            co_await NextFrame();
        }
        IsLoopLangDone = ++LoopLangDoneCount >= std::ssize(LangIdList);
        Log::Info("截图完毕-{}", langId);
    }
    ShowOnly(NoPicture);
    Localization::Current().SetLanguage(language);
    goBtnCapture->SetActive(true);
    Log::Info("遍历语言完毕-");
}

// The id is taken by value, since a reference could dangle once the routine is suspended.
Routine CaptureItem::CaptureLang(std::string langId) {
    LoopScreenshotDoneCount = 0;
    IsLoopScreenshotDone = false;
    while (!IsLoopScreenshotDone) {
        const Path file = BuildOutputEnv(langId, LoopScreenshotDoneCount);
        // Gives the new language and picture time to reach the screen before the capture.
        co_await WaitSeconds(setEnvTime);
        if (!Application::Current().Capture(PictureSize).SavePng(file)) {
            Log::Error("cannot write {}", file.string());
        }
        co_await WaitSeconds(saveFileTime);
        // Counted after the capture, so one picture is taken even with a count of 0.
        IsLoopScreenshotDone = ++LoopScreenshotDoneCount >= screenshotCount;
    }
}

void CaptureItem::ShowOnly(int index) {
    for (int picture = 0; picture < std::ssize(goImgs); ++picture) {
        goImgs[picture]->SetActive(picture == index);
    }
}

}  // namespace VeskGame

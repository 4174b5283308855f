#pragma once

#include <string>
#include <vector>

#include "runtime/base/Files.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Routine.h"

namespace VeskGame {

/// Writes a screenshot of each store picture in each language.
class CaptureItem : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    static std::string GetLangName(const std::string& langId);
    /// Shows one picture in one language, and gives the file that it goes to.
    Path BuildOutputEnv(const std::string& langId, int index);
    static Path PathOutputScreenshot();

    std::string resolutionPrefix = "9_16";
    int screenshotCount = 8;
    /// The seconds before and after each capture.
    float setEnvTime = 0.5f;
    float saveFileTime = 0.5f;
    std::vector<std::string> LangIdList;

private:
    void OnBtnCaptureClick();
    Routine CaptureAll();
    Routine CaptureLang(std::string langId);
    void ShowOnly(int index);

    Ref<Object> goBtnCapture;
    std::vector<Ref<Object>> goImgs;
    bool IsLoopLangDone = false;
    int LoopLangDoneCount = 0;
    bool IsLoopScreenshotDone = false;
    int LoopScreenshotDoneCount = 0;
};

}  // namespace VeskGame

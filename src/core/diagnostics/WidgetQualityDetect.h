#pragma once

#include "core/diagnostics/FrameRateMeter.h"

namespace VeskGame {

/// Measures the frame rate once, and sets the account's graphics quality to what the device can bear.
class WidgetQualityDetect : public FrameRateMeter {
public:
    void Fields(FieldList& fields) override;
    void OnTick() override;

    void DetectResult();
    void QualityOff();

private:
    float thresholdFPS = 20;
    float detectDuration = 2;
    bool IsDetectDone = false;
};

inline namespace GlobalFunctions {

/// Gives the object a detector when it has none, or switches its detector off.
void DetectQuality(Object& object, bool isEnable);

}  // namespace GlobalFunctions
}  // namespace VeskGame

#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The base of the widgets that watch the frame rate, smoothed over the last ten frames or so.
class FrameRateMeter : public WidgetBase {
protected:
    /// Counts the present frame, unless time is scaled. True each time that the interval has passed.
    bool Measure(float interval);

    float mFpsDeltaTime = 0.15f;

private:
    float mRefreshElapse = 0;
};

}  // namespace VeskGame

#pragma once

#include "core/ui/effects/TweenValue.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

/// Fills a bar, and starts it again from empty each time it passes full.
class TweenProgressBar : public TweenValue {
public:
    /// Adds to the bar, or to a fill that is under way. The speed is in whole bars a second.
    static TweenProgressBar& Begin(ProgressBar& bar, float add, float speed);
    /// Null when the object has no bar.
    static TweenProgressBar* Begin(Object& object, float add, float speed);

    void Fields(FieldList& fields) override;
    void OnUpdate(float factor, bool finished) override;

    Ref<ProgressBar> targetBar;
};

}  // namespace VeskGame

#pragma once

#include "core/events/WidgetTimer.h"

namespace VeskGame {

/// An object of a `WidgetCachedPool`, which hides itself after its lifetime and is then free to be used again.
class WidgetRecyclable : public WidgetBase {
public:
    void Fields(FieldList& fields) override;

    void RunTimer();
    void SetRecycle(bool isRecyclable);
    float GetElapsedTime() const { return Timer ? Timer->ElapsedTime : 0; }
    void OnTimeOut() { SetRecycle(true); }

    float time = 2;
    bool IsRecyclable = false;

private:
    Ref<WidgetTimer> Timer;
};

}  // namespace VeskGame

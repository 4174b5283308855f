#pragma once

#include "core/diagnostics/FrameRateMeter.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// Shows the frame rate and the frame time.
class WidgetFPS : public FrameRateMeter {
public:
    void Fields(FieldList& fields) override;
    void OnTick() override;
    void Refresh() override;

private:
    Ref<Label> labelFPS;
    Ref<Label> labelTime;
    float refreshInterval = 0.5f;
};

}  // namespace VeskGame

#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class WidgetFPS;

/// A bar with the frame rate, for a developer to attach to a window in the UI tables.
class PanelFPS : public PanelBase {
public:
    PanelFPS() : PanelBase(PanelId::Attach_FPS) {}

    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    Ref<WidgetFPS> widgetFPS;
};

}  // namespace VeskGame

#pragma once

#include <vector>

#include "core/ui/PanelBase.h"
#include "economy/items/EquippedBackground.h"

namespace VeskGame {

class ProgressBar;
class Tween;

/// The window that covers a change of scene with the equipped background and a bar.
class PanelLoading : public PanelBase {
public:
    PanelLoading() : PanelBase(PanelId::Window_Loading) {}

    void Fields(FieldList& fields) override;
    void OnTick() override;
    void Refresh() override;

private:
    std::vector<Ref<Tween>> tweenerList;
    Ref<ProgressBar> progressBar;
    EquippedBackground background;
    bool IsSceneMonitor = true;
};

}  // namespace VeskGame

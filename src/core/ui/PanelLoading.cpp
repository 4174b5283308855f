/*
 * Shows a loading screen that restarts its tweens on each refresh and, when it monitors scenes,
 * copies the loader's progress to its bar on each tick.
 */
#include "core/ui/PanelLoading.h"

#include "core/app/SceneLoader.h"
#include "runtime/animation/Tween.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelLoading);

void PanelLoading::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("tweenerList", tweenerList);
    fields.Optional("progressBar", progressBar);
    background.Fields(fields);
    fields.Add("IsSceneMonitor", IsSceneMonitor);
}

void PanelLoading::OnTick() {
    if (IsSceneMonitor && progressBar) {
        const auto& load = SceneLoader::Instance()->LoadProgress;
        // No load under way counts as 0.
        progressBar->SetValue(load ? load->progress : 0);
    }
}

void PanelLoading::Refresh() {
    for (const Ref<Tween>& tween : tweenerList) {
        // Entries are used without a null test, so the list must hold no empty one.
        tween->Restart();
    }
    if (progressBar) {
        progressBar->SetValue(0);
    }
    background.Show();
}

}  // namespace VeskGame

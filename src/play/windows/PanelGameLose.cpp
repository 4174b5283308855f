/*
 * Binds the restart button of the lose window: a click first opens the battle window and then
 * tells the battle proxy to restart the level, while the pass button is left without a handler.
 */
#include "play/windows/PanelGameLose.h"

#include "core/app/DataProxyManager.h"
#include "core/ui/UIController.h"
#include "play/levels/BattleProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelGameLose);

void PanelGameLose::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Optional("goPassBtn", goPassBtn);
    fields.Optional("goRestartBtn", goRestartBtn);
}

void PanelGameLose::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goRestartBtn, this, [] {
        OpenPanel(PanelId::Window_Battle);
        GetProxy<BattleProxy>()->RestartLevel();
    });
}

}  // namespace VeskGame

/*
 * Checks at each tick whether the login or battle window is open, then shows the message if one is
 * pending, and destroys its own object either way, so the check ends there.
 */
#include "core/app/DamagedSaveNotice.h"

#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

REGISTER_COMPONENT(DamagedSaveNotice);

void DamagedSaveNotice::OnTick() {
    if (!IsPanelOpening(PanelId::Window_Login) && !IsPanelOpening(PanelId::Window_Battle)) {
        return;
    }
    if (DBManager::Instance().TakeDamagedSaveNotice()) {
        ShowNotice(ToolLang::GetMsg("LANG_Data_SetAside"));
    }
    Owner().Destroy();
}

}  // namespace VeskGame

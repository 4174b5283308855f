#include "core/app/SaveNotices.h"

#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(SaveNotices);

void SaveNotices::OnTick() {
    const bool isAtMenu = IsPanelOpening(PanelId::Window_Login);
    if ((isAtMenu || IsPanelOpening(PanelId::Window_Battle)) && DBManager::Instance().TakeDamagedSaveNotice()) {
        ShowNotice(ToolLang::GetMsg("LANG_Data_SetAside"));
    }
    const bool isAtRest =
        (isAtMenu || IsPanelOpening(PanelId::Window_GameWin)) && !IsPanelOpening(PanelId::Dialog_Confirm);
    if (isAtRest && !isRefusalTold && (SaveDB().WasEverRefused() || ProgressDB().WasEverRefused())) {
        isRefusalTold = true;
        ShowNotice(ToolLang::GetMsg("LANG_Data_NotSaved"));
    }
}

void ShowNotSavedNotice(Callback<> onClosed) {
    if (auto* notices = Stage::Current().FindComponent<SaveNotices>()) {
        notices->NoteRefusalTold();
    }
    ShowNotice(ToolLang::GetMsg("LANG_Data_NotSaved"), std::move(onClosed));
}

}  // namespace VeskGame

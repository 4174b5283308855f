/*
 * Asks for copies of the saves when the game comes to rest. OnTick compares this frame's state
 * with the last one's, so a long stay at the menu asks only once.
 */
#include "core/app/SaveCopyKeeper.h"

#include "core/data/DBManager.h"
#include "core/ui/UIController.h"
#include "runtime/base/EnumNames.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(SaveCopyKeeper);

namespace {

void KeepIfDue() {
    static_cast<void>(DBManager::Instance().SaveLife().KeepIfDue());
}

// Dialogs are told by the prefix of their enum name, so a new panel named Dialog_ counts without a
// change here.
bool IsAnyDialogOpen() {
    for (int id = 0; id < static_cast<int>(PanelId::EnumEnd); ++id) {
        const auto panel = static_cast<PanelId>(id);
        if (NameOf(panel).starts_with("Dialog_") && IsPanelOpening(panel)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SaveCopyKeeper::OnTick() {
    const bool isAtRest = IsAtRest();
    if (isAtRest && !wasAtRest) {
        // The copy costs a few milliseconds: it waits until this frame is on show.
        Application::Current().WhenIdle(&KeepIfDue);
    }
    wasAtRest = isAtRest;
}

// At quit the request is made at once, whether or not a dialog is open.
void SaveCopyKeeper::OnAppQuit() {
    KeepIfDue();
}

bool SaveCopyKeeper::IsAtRest() {
    const PanelId top = UIController::Instance()->GetTopPanel();
    return (top == PanelId::Window_Login || top == PanelId::Window_Building) && !IsAnyDialogOpen();
}

}  // namespace VeskGame

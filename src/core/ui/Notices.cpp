/*
 * Builds the confirm dialog's data and opens the dialog with a notice or a question. Both public
 * functions go through Open, which supplies the common title and wraps each action so that the
 * dialog closes first.
 */
#include "core/ui/Notices.h"

#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"

namespace VeskGame {
namespace {

// The order matters: an action may open the confirm dialog again, and closing afterwards would
// take that new one away. The button's bool is ignored.
Callback<bool> CloseAndThen(Callback<> action) {
    return [action = std::move(action)](bool) {
        CloseDialog(PanelId::Dialog_Confirm);
        action();
    };
}

void Open(std::string text, Callback<> onOk, Callback<> onCancel) {
    OpenDialog(PanelId::Dialog_Confirm,
               ConfirmDialogData::Create(ToolLang::GetMsg(ToolLang::LANG_Notice), std::move(text),
                                         CloseAndThen(std::move(onOk)), CloseAndThen(std::move(onCancel))));
}

}  // namespace

ConfirmDialogData ConfirmDialogData::Create(std::string title, std::string description, Callback<bool> ok,
                                            Callback<bool> cancel, bool isEnableBtnOk, bool isEnableBtnCancel) {
    return {std::move(title),  std::move(description), std::move(ok),
            std::move(cancel), isEnableBtnOk,          isEnableBtnCancel};
}

ConfirmDialogData ConfirmDialogData::CreateRate(Callback<bool> ok, Callback<bool> cancel, bool isEnableBtnOk,
                                                bool isEnableBtnCancel) {
    return Create("", "", std::move(ok), std::move(cancel), isEnableBtnOk, isEnableBtnCancel);
}

void ShowNotice(std::string text, Callback<> onClosed) {
    // Copied into both places, not moved, because either button must be able to run it.
    Open(std::move(text), onClosed, onClosed);
}

void AskConfirm(std::string text, Callback<> onOk) {
    Open(std::move(text), std::move(onOk), nullptr);
}

}  // namespace VeskGame

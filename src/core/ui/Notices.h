#pragma once

#include <string>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// The data of the confirm dialog and of the rating dialog. Its callbacks close the dialog themselves.
struct ConfirmDialogData {
    static ConfirmDialogData Create(std::string title, std::string description, Callback<bool> ok,
                                    Callback<bool> cancel, bool isEnableBtnOk = true, bool isEnableBtnCancel = true);
    static ConfirmDialogData CreateRate(Callback<bool> ok, Callback<bool> cancel, bool isEnableBtnOk = true,
                                        bool isEnableBtnCancel = true);

    std::string Title;
    std::string Description;
    Callback<bool> OkCallBack;
    Callback<bool> CancelCallBack;
    bool IsEnableBtnOk = true;
    bool IsEnableBtnCancel = true;
};

/// Tells the player a text in the confirm dialog. Either button closes it, and then runs `onClosed`.
void ShowNotice(std::string text, Callback<> onClosed = {});
/// Asks in the confirm dialog. Either button closes it; OK then runs `onOk`.
void AskConfirm(std::string text, Callback<> onOk);

}  // namespace VeskGame

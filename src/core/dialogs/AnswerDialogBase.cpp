/*
 * Routes the two ways out of a question to the callbacks in the dialog's data: the OK button
 * passes true to `OkCallBack`, and going back passes false to `CancelCallBack` when there is one.
 */
#include "core/dialogs/AnswerDialogBase.h"

#include "core/ui/Notices.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

void AnswerDialogBase::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("goOkBtn", goOkBtn);
}

void AnswerDialogBase::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goOkBtn, this, &AnswerDialogBase::AnswerOk);
}

void AnswerDialogBase::BackToPrevPanel() {
    if (const auto* data = DataAs<ConfirmDialogData>(); data && data->CancelCallBack) {
        data->CancelCallBack(false);
    } else {
        DialogBase::BackToPrevPanel();
    }
}

void AnswerDialogBase::AnswerOk() {
    if (const auto* data = DataAs<ConfirmDialogData>()) {
        data->OkCallBack(true);
    }
}

}  // namespace VeskGame

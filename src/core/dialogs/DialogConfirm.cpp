/*
 * Shows the texts of the `ConfirmDialogData` it was opened with, and shows or hides the OK and
 * back buttons as the data says; the inherited handlers deliver the answer.
 */
#include "core/dialogs/DialogConfirm.h"

#include "core/ui/Notices.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogConfirm);

void DialogConfirm::Fields(FieldList& fields) {
    AnswerDialogBase::Fields(fields);
    fields.Optional("labelTitle", labelTitle);
    fields.Optional("labelDescription", labelDescription);
}

void DialogConfirm::Refresh() {
    if (const auto* data = DataAs<ConfirmDialogData>()) {
        SetText(labelTitle, data->Title);
        SetText(labelDescription, data->Description);
        SetActive(goOkBtn, data->IsEnableBtnOk);
        SetActive(goBtnBack, data->IsEnableBtnCancel);
    }
}

}  // namespace VeskGame

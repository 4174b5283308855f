#pragma once

#include "core/dialogs/AnswerDialogBase.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// The one dialog that tells results and asks questions. Opening it while it is shown replaces what it says.
class DialogConfirm : public AnswerDialogBase {
public:
    DialogConfirm() : AnswerDialogBase(PanelId::Dialog_Confirm) {}

    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    Ref<Label> labelTitle;
    Ref<Label> labelDescription;
};

}  // namespace VeskGame

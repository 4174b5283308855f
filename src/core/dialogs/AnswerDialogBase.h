#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

/// A dialog that hands the player's answer to the callbacks of its `ConfirmDialogData`, and leaves closing to them.
class AnswerDialogBase : public DialogBase {
public:
    using DialogBase::DialogBase;

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    /// Without a cancel callback the dialog closes itself.
    void BackToPrevPanel() override;

protected:
    void AnswerOk();

    Ref<Object> goOkBtn;
};

}  // namespace VeskGame

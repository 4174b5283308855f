#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

/// Tells of a new version. Its data is the address of the update page, as a `std::string`.
class DialogGoUpdate : public DialogBase {
public:
    DialogGoUpdate() : DialogBase(PanelId::Dialog_GoUpdate) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void OpenUpdatePage() const;

    Ref<Object> goOkBtn;
};

}  // namespace VeskGame

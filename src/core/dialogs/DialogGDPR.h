#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

/// The privacy notice before the first level, with links to the terms of service and the privacy policy.
class DialogGDPR : public DialogBase {
public:
    DialogGDPR() : DialogBase(PanelId::Dialog_GDPR) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    Ref<Object> goOkBtn;
    Ref<Object> goToSBtn;
    Ref<Object> goPPBtn;
};

}  // namespace VeskGame

/*
 * Wires the three buttons of the notice: OK goes back, and the other two open a page and leave the
 * dialog as it is.
 */
#include "core/dialogs/DialogGDPR.h"

#include "core/common/GlobalVariables.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogGDPR);

void DialogGDPR::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("goOkBtn", goOkBtn);
    fields.Optional("goToSBtn", goToSBtn);
    fields.Optional("goPPBtn", goPPBtn);
}

void DialogGDPR::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goOkBtn, this, &DialogGDPR::BackToPrevPanel);
    // The address is read from the settings at the click, not when the dialog begins.
    OnClick(goToSBtn, this, [] { OpenUrl(Settings().ToSUrl); });
    OnClick(goPPBtn, this, [] { OpenUrl(Settings().PrivacyUrl); });
}

}  // namespace VeskGame

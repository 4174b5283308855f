#include "core/dialogs/DialogGoUpdate.h"

#include "core/common/GlobalVariables.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogGoUpdate);

void DialogGoUpdate::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("goOkBtn", goOkBtn);
}

void DialogGoUpdate::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goOkBtn, this, &DialogGoUpdate::OpenUpdatePage);
}

// The address comes from the server, so anything but a web page gives way to the store's.
void DialogGoUpdate::OpenUpdatePage() const {
    const auto* address = DataAs<std::string>();
    OpenUrl(address && IsWebAddress(*address) ? *address : Settings().AppRateUrl);
}

}  // namespace VeskGame

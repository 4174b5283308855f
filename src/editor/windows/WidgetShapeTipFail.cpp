/*
 * Shows a notice whose button hides it and then runs the action given to `Show`.
 */
#include "editor/windows/WidgetShapeTipFail.h"

#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapeTipFail);

void WidgetShapeTipFail::Fields(FieldList& fields) {
    fields.Add("goBtnFail", goBtnFail);
}

void WidgetShapeTipFail::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnFail, this, &WidgetShapeTipFail::OnBtnFailClick);
}

void WidgetShapeTipFail::Show(Callback<> action) {
    FailAction = std::move(action);
    Show();
}

void WidgetShapeTipFail::OnBtnFailClick() {
    // Hiding comes first and the action runs from a copy, so that it may show this notice again
    // with another action.
    Hide();
    if (const Callback<> action = FailAction) {
        action();
    }
}

}  // namespace VeskGame

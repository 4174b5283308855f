/*
 * Flips IsToggleOn on each click of the action button, swaps the on and off objects to match, and
 * then tells the listeners.
 */
#include "core/ui/WidgetToggle.h"

#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetToggle);

void WidgetToggle::Fields(FieldList& fields) {
    fields.Optional("goBtnAction", goBtnAction);
    fields.Optional("goBtnOn", goBtnOn);
    fields.Optional("goBtnOff", goBtnOff);
    fields.Add("IsToggleOn", IsToggleOn);
}

void WidgetToggle::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnAction, this, &WidgetToggle::OnBtnActionClick);
}

void WidgetToggle::RefreshBtn() {
    if (goBtnAction) {
        SetActive(goBtnOn, IsToggleOn);
        SetActive(goBtnOff, !IsToggleOn);
    }
}

void WidgetToggle::OnBtnActionClick() {
    IsToggleOn = !IsToggleOn;
    RefreshBtn();
    // Called last, so that listeners find the new state and the matching look in place.
    OnToggled(*this);
}

}  // namespace VeskGame

/*
 * Keeps an on or off value and shows it through two optional objects. A group has no list of its
 * own: its other toggles that are on are found by a search of the whole stage. A click raises
 * onChange here and on those it switches off, while SetValue changes them in silence.
 */
#include "runtime/ui/Toggle.h"

#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(Toggle);

void Toggle::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields.Add("value", value);
    fields.Add("group", group);
    fields.Optional("on", shownWhenOn);
    fields.Optional("off", shownWhenOff);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    // Not SetValue, so that creating a toggle leaves the rest of its group alone.
    ShowValue(value);
}

void Toggle::Click() {
    if (IsInteractable() && (!value || group.empty())) {
        // Gathered before SetValue switches them off, as the search would no longer find them
        // afterwards.
        const auto others = OthersThatAreOn();
        SetValue(!value);
        for (Toggle* other : others) {
            other->onChange(false);
        }
        onChange(value);
    }
    Button::Click();
}

void Toggle::SetValue(bool isOn) {
    if (isOn) {
        for (Toggle* other : OthersThatAreOn()) {
            other->ShowValue(false);
        }
    }
    ShowValue(isOn);
}

std::vector<Toggle*> Toggle::OthersThatAreOn() const {
    if (group.empty()) {
        return {};
    }
    std::vector<Toggle*> others;
    for (const Object* object : Stage::Current().Root().Descendants()) {
        auto* other = object->GetComponent<Toggle>();
        if (other && other != this && other->value && other->group == group) {
            others.push_back(other);
        }
    }
    return others;
}

void Toggle::ShowValue(bool isOn) {
    value = isOn;
    SetActive(shownWhenOn, value);
    SetActive(shownWhenOff, !value);
}

}  // namespace VeskGame

#pragma once

#include "runtime/ui/Button.h"

namespace VeskGame {

/// A button that is on or off. It has its new value before its click handlers run.
class Toggle : public Button {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void Click() override;

    bool Value() const { return value; }
    /// Switching it on switches the rest of its group off. No handler runs.
    void SetValue(bool isOn);

    /// Of the toggles that share a group's name only one is on, and a click does not switch that one off.
    std::string group;
    /// Runs when a click changes the value, also a click on another toggle of the group.
    Event<bool> onChange;

private:
    std::vector<Toggle*> OthersThatAreOn() const;
    void ShowValue(bool isOn);

    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;
    bool value = false;
};

}  // namespace VeskGame

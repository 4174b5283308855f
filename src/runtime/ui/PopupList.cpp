/*
 * Shows the chosen item on a label and opens a menu from a template when clicked. The menu reports
 * back through `Select`, which updates the value before `onChange` runs, so handlers already read
 * the new one.
 */
#include "runtime/ui/PopupList.h"

#include <algorithm>

#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/PopupMenu.h"

namespace VeskGame {

REGISTER_COMPONENT(PopupList);

void PopupList::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields.Add("label", label);
    fields.Add("list", menuTemplate);
    fields.Add("items", items);
    fields.Add("value", value);
}

void PopupList::OnCreate() {
    Button::OnCreate();
    SetValue(value.empty() && !items.empty() ? items.front() : value);
}

void PopupList::OnDeactivate() {
    Button::OnDeactivate();
    // The menu hangs under the UI camera's object, not under this one, so it has to be removed
    // explicitly.
    if (menu) {
        menu->Destroy();
    }
}

void PopupList::Click() {
    Button::Click();
    // Checked after the click handlers have run, since they may have disabled the button,
    // deactivated it or emptied the items.
    if (!IsInteractable() || !IsLive() || items.empty()) {
        return;
    }
    menu = Templates::Instantiate(menuTemplate.path, Camera::Ui()->Owner());
    if (auto* choices = menu ? menu->GetComponent<PopupMenu>() : nullptr) {
        choices->Show(Owner().WorldBox(), items, value, Bind(this, &PopupList::Select));
    }
}

int PopupList::Index() const {
    const auto found = std::ranges::find(items, value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void PopupList::SetValue(std::string item) {
    value = std::move(item);
    SetText(label, value);
}

void PopupList::Select(std::string item) {
    if (item != value) {
        SetValue(item);
        onChange(item);
    }
}

}  // namespace VeskGame

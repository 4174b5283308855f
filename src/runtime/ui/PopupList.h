#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// A button that shows one of several texts, and opens a menu of them all.
class PopupList : public Button {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void Click() override;

    /// The chosen item. It stays when `items` changes.
    const std::string& Value() const { return value; }
    /// The place of the value among the items, or -1.
    int Index() const;
    /// No handler runs.
    void SetValue(std::string item);
    /// Chooses as the player does: `onChange` runs if the value is a new one.
    void Select(std::string item);

    std::vector<std::string> items;
    Event<const std::string&> onChange;

private:
    Ref<Label> label;
    /// Its root has a `PopupMenu`.
    TemplatePath menuTemplate{"UI/PopupMenu"};
    std::string value;
    Ref<Object> menu;
};

}  // namespace VeskGame

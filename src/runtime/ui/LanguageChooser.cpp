/*
 * Links a pop-up list with the localization in both directions: a choice sets the language, and
 * `onLocalize` refills the list.
 */
#include "runtime/ui/LanguageChooser.h"

#include "runtime/scene/ComponentRegistry.h"
#include "runtime/system/Localization.h"

namespace VeskGame {

REGISTER_COMPONENT(LanguageChooser);

void LanguageChooser::OnCreate() {
    list = Owner().GetComponent<PopupList>();
    list->onChange.Add([](const std::string& name) { Localization::Current().SetLanguage(name); });
    ShowLanguages();
    Localization::Current().onLocalize.Add(Bind(this, &LanguageChooser::ShowLanguages));
}

void LanguageChooser::ShowLanguages() {
    list->items = Localization::Current().KnownLanguages();
    // `SetValue` runs no `onChange` handler, so this refresh does not set the language again.
    list->SetValue(Localization::Current().Language());
}

}  // namespace VeskGame

/*
 * Keeps a group of tabs in step without a common owner: each tab has its own CurrentItem, and a
 * click writes the chosen tab into all those on the clicked tab's list.
 */
#include "core/ui/WidgetCategoryBase.h"

#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetCategoryBase);

void WidgetCategoryBase::Fields(FieldList& fields) {
    fields.Optional("goActive", goActive);
    fields.Optional("goUnActive", goUnActive);
    fields.Optional("goLock", goLock);
    fields.Optional("goCategoryPanel", goCategoryPanel);
    fields.Add("defaultItem", defaultItem);
    fields.Add("sameLevelCategoryList", sameLevelCategoryList);
    fields.Add("IsLocked", IsLocked);
}

void WidgetCategoryBase::OnBegin() {
    WidgetBase::OnBegin();
    // Each tab starts from its own defaultItem, so the tabs of a group must name the same one to
    // agree before the first click.
    CurrentItem = defaultItem;
    OnClick(Owner(), this, &WidgetCategoryBase::OnBtnItemCategoryClick);
    Refresh();
}

void WidgetCategoryBase::Refresh() {
    IsSelected = CurrentItem == this;
    SetActive(goActive, IsSelected);
    SetActive(goUnActive, !IsSelected);
    SetActive(goLock, IsLocked);
    SetActive(goCategoryPanel, IsSelected);
}

void WidgetCategoryBase::OnBtnItemCategoryClick(Object& clicked) {
    if (IsLocked) {
        return;
    }
    auto* chosen = clicked.GetComponent<WidgetCategoryBase>();
    bool hasChanged = false;
    for (const auto& tab : sameLevelCategoryList) {
        // Clicking the tab that all of them already hold changes nothing and skips the refresh.
        hasChanged = hasChanged || tab->CurrentItem != chosen;
        tab->CurrentItem = chosen;
    }
    if (hasChanged) {
        // A second pass, so that every tab knows the new choice before any of them refreshes.
        for (const auto& tab : sameLevelCategoryList) {
            tab->Refresh();
        }
    }
}

}  // namespace VeskGame

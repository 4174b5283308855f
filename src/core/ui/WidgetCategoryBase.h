#pragma once

#include <vector>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// One tab of a group, on the tab's own button. It shows its page while it is the selected one.
class WidgetCategoryBase : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;
    virtual void OnBtnItemCategoryClick(Object& clicked);

    /// The selected tab, as this one knows it.
    Ref<WidgetCategoryBase> CurrentItem;
    bool IsSelected = false;
    bool IsLocked = false;

private:
    Ref<Object> goActive;
    Ref<Object> goUnActive;
    Ref<Object> goLock;
    Ref<Object> goCategoryPanel;
    Ref<WidgetCategoryBase> defaultItem;
    /// Every tab of the group, this one too.
    std::vector<Ref<WidgetCategoryBase>> sameLevelCategoryList;
};

}  // namespace VeskGame

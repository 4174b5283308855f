#pragma once

#include "core/ui/lists/WidgetGridList.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

struct WidgetSelectData : WidgetGridData {
    std::string ToString() const override;

    bool IsSelected = false;
};

/// A row of a `WidgetSelectList`, with a mark while it is the selected one.
class WidgetSelectItem : public WidgetGridItemOf<WidgetSelectData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    Callback<WidgetSelectItem&> OnItemClicked;

private:
    void Fill(WidgetSelectData& row) override;
    void OnBtSelectClick() { OnItemClicked(*this); }

    Ref<Object> goSelected;
    Ref<Object> goBtnSelect;
};

/// A list of which one row is selected. It announces a choice on the bus, with a `Ref<WidgetSelectItem>`.
class WidgetSelectList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;
    void Refresh() override;

    void SelectItem(WidgetSelectItem& item);

    std::string MessageId;
    Ref<WidgetSelectItem> SelectedItem;
};

}  // namespace VeskGame

/*
 * Keeps the selection in the rows' `IsSelected` flags and derives the marks and `SelectedItem`
 * from them. A click on an item reaches `SelectItem` through the callback that `Refresh` binds; it
 * rewrites the flags, redraws the items and then sends the message.
 */
#include "core/ui/lists/WidgetSelectList.h"

#include "core/events/MessageBus.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetSelectItem);
REGISTER_COMPONENT(WidgetSelectList);

std::string WidgetSelectData::ToString() const {
    return fmt::format(" IsSelected={}{}", FlagText(IsSelected), WidgetGridData::ToString());
}

void WidgetSelectItem::Fields(FieldList& fields) {
    fields.Add("goSelected", goSelected);
    fields.Add("goBtnSelect", goBtnSelect);
}

void WidgetSelectItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnSelect, this, &WidgetSelectItem::OnBtSelectClick);
}

void WidgetSelectItem::Fill(WidgetSelectData& row) {
    goSelected->SetActive(row.IsSelected);
}

void WidgetSelectList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("MessageId", MessageId);
}

void WidgetSelectList::Refresh() {
    WidgetGridList::Refresh();
    Ref<WidgetSelectItem> firstSelected;
    for (const auto& listed : ItemList) {
        auto& item = dynamic_cast<WidgetSelectItem&>(*listed);
        item.OnItemClicked = Bind(this, &WidgetSelectList::SelectItem);
        if (!firstSelected && item.ItemData && item.GetItemData()->IsSelected) {
            firstSelected = item;
        }
    }
    // While no row is marked, `SelectedItem` keeps its former item, which may by now show another
    // row or none.
    if (firstSelected) {
        SelectedItem = firstSelected;
    }
}

void WidgetSelectList::SelectItem(WidgetSelectItem& item) {
    for (const auto& row : ItemDatas) {
        // Compares pointers, so of two rows with equal contents only the clicked one is marked.
        dynamic_cast<WidgetSelectData&>(*row).IsSelected = row == item.ItemData;
    }
    // Comes before the message, so that a receiver finds `SelectedItem` up to date.
    Refresh();
    if (MessageId.empty()) {
        Log::Warning("未设定List关联信号Id错误!");
    } else {
        SendAction(MessageId, Ref<WidgetSelectItem>(item));
    }
}

}  // namespace VeskGame

/*
 * Fills a picker's grid with numbered rows, marks the row whose code equals `InputCode`, and gives
 * that code to the caller's callback on confirmation. A tap on an item travels over the message
 * bus to the picker, which stores the new code and refreshes. The callback hears nothing of it
 * until the OK button is tapped.
 */
#include "online/ranking/WidgetSelectCode.h"

#include "core/events/MessageBus.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/ScrollView.h"

namespace VeskGame {

void WidgetCodeListItem::Fields(FieldList& fields) {
    fields.Add("itemSprtie", itemSprtie);
    fields.Add("itemSelected", itemSelected);
    fields.Add("goBtnSelect", goBtnSelect);
}

void WidgetCodeListItem::OnBegin() {
    WidgetGridItem::OnBegin();
    OnClick(goBtnSelect, this, [this] { SendAction(selectMessage, Ref<WidgetCodeListItem>(this)); });
}

void WidgetCodeListItem::Fill(WidgetCodeListItemData& row) {
    itemSelected->SetActive(row.IsSelected);
    itemSprtie->SetSpriteName(row.ItemCode);
}

void WidgetSelectCode::Fields(FieldList& fields) {
    fields.Add("itemCount", itemCount);
    fields.Add("list", list);
    fields.Add("goBtnOk", goBtnOk);
    fields.Optional("goBtnBack", goBtnBack);
}

void WidgetSelectCode::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnOk, this, &WidgetSelectCode::OnBtnOkClick);
    OnClick(goBtnBack, this, &WidgetSelectCode::Hide);
    AddAction(selectMessage, this, &WidgetSelectCode::OnItemSelected);
}

void WidgetSelectCode::Refresh() {
    auto& rows = list->ItemDatas;
    // Rows are made once and then reused: with an `itemCount` of 20 the first refresh makes
    // numbers 1 to 20, and a later one adds none.
    while (std::ssize(rows) < itemCount) {
        const auto row = MakeRow(static_cast<int>(rows.size()) + 1);
        row->Name = row->ItemCode;
        rows.push_back(row);
    }
    // Marks all rows anew, so the former choice loses its mark. A code that no row has leaves the
    // grid unmarked.
    for (const auto& row : rows) {
        auto& choice = static_cast<WidgetCodeListItemData&>(*row);
        choice.IsSelected = choice.ItemCode == InputCode;
    }
    list->Refresh();
}

void WidgetSelectCode::Show(std::string inputCode, Callback<const std::string&> onSubmit) {
    InputCode = std::move(inputCode);
    OnSubmit = std::move(onSubmit);
    Show();
    Refresh();
    ScrollToSelection();
}

// Looks the item up by its code, which relies on `Refresh` naming each row after its code. Without
// a match the scroll position stays as it was.
void WidgetSelectCode::ScrollToSelection() {
    const Object* selected = list->gridList->Owner().Find(InputCode);
    if (selected && list->goContent) {
        list->gridList->Reposition();
        list->goContent->GetComponent<ScrollView>()->CentreOn(*selected);
    }
}

void WidgetSelectCode::OnItemSelected(const Message& message) {
    InputCode = message.As<Ref<WidgetCodeListItem>>()->GetItemData()->ItemCode;
    Refresh();
}

void WidgetSelectCode::OnBtnOkClick() {
    OnSubmit(InputCode);
    Hide();
}

}  // namespace VeskGame

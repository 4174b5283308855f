/*
 * Passes a click on its own object to `OnItemClick`, if that is set, and shows the active
 * background by `IsActived`. Whoever changes the flag must call `Refresh` to make it visible.
 */
#include "editor/windows/WidgetShapeBtnItem.h"

#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapeBtnItem);

void WidgetShapeBtnItem::Fields(FieldList& fields) {
    fields.Add("shapeId", shapeId);
    fields.Add("goActiveBG", goActiveBG);
}

void WidgetShapeBtnItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(Owner(), this, &WidgetShapeBtnItem::OnBtnItemClick);
}

void WidgetShapeBtnItem::Refresh() {
    goActiveBG->SetActive(IsActived);
}

void WidgetShapeBtnItem::OnBtnItemClick() {
    if (OnItemClick) {
        OnItemClick(*this);
    }
}

}  // namespace VeskGame

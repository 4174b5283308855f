#include "core/ui/lists/WidgetGridList.h"

#include "core/common/Hierarchy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/ScrollView.h"

namespace VeskGame {
namespace {

const WidgetGridData* RowOf(const Object& object) {
    const auto* item = object.GetComponent<WidgetGridItem>();
    return item ? item->ItemData.get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(WidgetGridList);

void WidgetGridList::Fields(FieldList& fields) {
    fields.Add("goItemPrefab", goItemPrefab);
    fields.Add("gridList", gridList);
    fields.Optional("goContent", goContent);
}

void WidgetGridList::OnBegin() {
    WidgetBase::OnBegin();
    goItemPrefab->SetActive(false);
}

void WidgetGridList::Refresh() {
    while (ItemList.size() < ItemDatas.size()) {
        ItemList.emplace_back(AddPrefabToTarget(gridList->Owner(), *goItemPrefab)->GetComponent<WidgetGridItem>());
    }
    for (size_t index = 0; index < ItemList.size(); ++index) {
        WidgetGridItem& item = *ItemList[index];
        item.ItemData = index < ItemDatas.size() ? ItemDatas[index] : nullptr;
        if (item.ItemData) {
            item.Owner().name = item.ItemData->Name;
        }
        item.Refresh();
    }
    gridList->RepositionAtNextLayout();
}

void WidgetGridList::ResetPosition() {
    if (auto* scrollView = goContent ? goContent->GetComponent<ScrollView>() : nullptr) {
        scrollView->ResetPosition();
    }
}

void WidgetGridList::SortRows(std::function<bool(const WidgetGridData&, const WidgetGridData&)> isBefore) {
    gridList->customSort = [isBefore = std::move(isBefore)](const Object& left, const Object& right) {
        return RowOf(left) && RowOf(right) && isBefore(*RowOf(left), *RowOf(right));
    };
}

}  // namespace VeskGame

#include "core/ui/lists/WidgetGridList.h"

#include <algorithm>

#include "core/common/Hierarchy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/ScrollView.h"

namespace VeskGame {
namespace {

/// How far a row may grow: more, and the gaps between the rows would outgrow those between the columns too far.
constexpr float MostRowStretch = 1.2f;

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

// A list fills its box on a 9:16 screen. On a taller one its rows share out the extra height, within a limit,
// so that the list does not end high above an empty foot.
void WidgetGridList::SpreadRows() {
    const ScrollView* scroll = goContent ? goContent->GetComponent<ScrollView>() : nullptr;
    if (!scroll || !gridList) {
        return;
    }
    Grid& grid = *gridList;
    if (rowHeight == 0) {
        rowHeight = grid.cell.y;
    }
    const int columns = std::max(grid.columns, 1);
    const int rows = (static_cast<int>(grid.Items().size()) + columns - 1) / columns;
    if (rows == 0) {
        return;
    }
    const float share = (goContent->size.y - 2 * scroll->padding) / static_cast<float>(rows);
    const float height = std::clamp(share, rowHeight, rowHeight * MostRowStretch);
    if (height != grid.cell.y) {
        grid.cell.y = height;
        grid.RepositionAtNextLayout();
    }
}

void WidgetGridList::SortRows(std::function<bool(const WidgetGridData&, const WidgetGridData&)> isBefore) {
    gridList->customSort = [isBefore = std::move(isBefore)](const Object& left, const Object& right) {
        return RowOf(left) && RowOf(right) && isBefore(*RowOf(left), *RowOf(right));
    };
}

}  // namespace VeskGame

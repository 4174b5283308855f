#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Grid;

/// The base of every list. It binds rows to items that it clones from one template, reuses and never destroys.
class WidgetGridList : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;
    /// Scrolls back to the start.
    virtual void ResetPosition();

    /// Has the grid order the items by their rows. Items without a row compare equal.
    template <class Row>
    void SortBy(bool (*isBefore)(const Row&, const Row&)) {
        SortRows([isBefore](const WidgetGridData& left, const WidgetGridData& right) {
            return isBefore(dynamic_cast<const Row&>(left), dynamic_cast<const Row&>(right));
        });
    }

    Ref<Object> goItemPrefab;
    Ref<Grid> gridList;
    /// The object with the scroll view, if the list has one.
    Ref<Object> goContent;
    std::vector<std::shared_ptr<WidgetGridData>> ItemDatas;
    std::vector<Ref<WidgetGridItem>> ItemList;

protected:
    /// Lets the rows share out what a tall screen adds to the list's box; for a list that fills it at 9:16.
    void SpreadRows();

private:
    void SortRows(std::function<bool(const WidgetGridData&, const WidgetGridData&)> isBefore);

    /// The height of a row as the template gives it, which a tall screen stretches.
    float rowHeight = 0;
};

}  // namespace VeskGame

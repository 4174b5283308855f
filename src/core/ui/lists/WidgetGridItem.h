#pragma once

#include <memory>
#include <string>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The base of one row of a list.
struct WidgetGridData {
    virtual ~WidgetGridData() = default;
    virtual std::string ToString() const { return " Name=" + Name; }

    /// The item's object takes this name.
    std::string Name;
};

/// The base of what shows one row of a list. Its first `Refresh` precedes its `OnBegin`.
class WidgetGridItem : public WidgetBase {
public:
    /// Null for an item that the list has no use for at present.
    std::shared_ptr<WidgetGridData> ItemData;
};

/// An item whose rows are of one class. It hides itself while it has none.
template <class Row>
class WidgetGridItemOf : public WidgetGridItem {
public:
    Row* GetItemData() const { return ItemData ? &dynamic_cast<Row&>(*ItemData) : nullptr; }

    void Refresh() override {
        if (Row* row = GetItemData()) {
            Show();
            Fill(*row);
        } else {
            Hide();
        }
    }

protected:
    virtual void Fill(Row& row) = 0;
};

}  // namespace VeskGame

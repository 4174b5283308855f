#pragma once

#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

/// A row of the pieces that can still be built.
class WidgetFurnitureList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    /// Says so when there are none.
    Ref<Object> goEmpty;
};

}  // namespace VeskGame

#pragma once

#include <string>
#include <vector>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class WidgetRewardItem;

/// Writes what a pay point costs and grants, so that no template repeats the table.
class WidgetPayPoint : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    std::string payPoint;
    Ref<Label> labelPrice;
    std::vector<Ref<WidgetRewardItem>> items;
};

}  // namespace VeskGame

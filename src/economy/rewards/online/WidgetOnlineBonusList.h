#pragma once

#include <optional>
#include <vector>

#include "core/ui/WidgetBase.h"
#include "economy/rewards/online/WidgetOnlineBonusData.h"

namespace VeskGame {

class Label;
class WidgetRewardItem;

/// One step: the time that it needs, and its reward.
class WidgetOnlineBonusItem : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

    std::optional<WidgetOnlineBonusData> ItemData;

private:
    Ref<Label> onlineTime;
    Ref<WidgetRewardItem> item;
    Ref<Object> goDrawDone;
    Ref<Object> goBtnDraw;
};

/// Today's steps, on items that the template holds.
class WidgetOnlineBonusList : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    std::vector<Ref<WidgetOnlineBonusItem>> items;
};

}  // namespace VeskGame

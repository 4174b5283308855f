/*
 * Pairs the player's saved bonus record with the RO row of one day, and declares the grid cell
 * that shows the two together. Fields binds the cell's label, rewards and marker objects, and Fill
 * then takes one such pair to show in them.
 */
#pragma once

#include "core/data/tables/ClientROTableDailyBonus.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class WidgetRewardItem;

struct WidgetDailyBonusData : WidgetGridData {
    static std::shared_ptr<WidgetDailyBonusData> Create(ClientRWTableDailyBonus archive, ClientROTableDailyBonus day);

    ClientRWTableDailyBonus BonusArchive;
    ClientROTableDailyBonus BonusRO;
};

/// One day of the calendar.
class WidgetDailyBonusItem : public WidgetGridItemOf<WidgetDailyBonusData> {
public:
    void Fields(FieldList& fields) override;

private:
    void Fill(WidgetDailyBonusData& row) override;

    Ref<Label> labelDay;
    Ref<WidgetRewardItem> item1;
    Ref<WidgetRewardItem> item2;
    Ref<Object> goIsToday;
    Ref<Object> goHighLight;
    Ref<Object> goDrawDone;
};

}  // namespace VeskGame

/*
 * Draws one day of the sign-in calendar. `Create` packs the day's table record with the archive,
 * and `Fill` compares the two to set the marks, so the list has to put the current archive into
 * the row before it refreshes.
 */
#include "economy/rewards/daily/WidgetDailyBonusItem.h"

#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

std::shared_ptr<WidgetDailyBonusData> WidgetDailyBonusData::Create(ClientRWTableDailyBonus archive,
                                                                   ClientROTableDailyBonus day) {
    auto row = std::make_shared<WidgetDailyBonusData>();
    row->Name = std::to_string(day.Day);
    row->BonusArchive = std::move(archive);
    row->BonusRO = std::move(day);
    return row;
}

REGISTER_COMPONENT(WidgetDailyBonusItem);

void WidgetDailyBonusItem::Fields(FieldList& fields) {
    fields.Add("labelDay", labelDay);
    fields.Add("item1", item1);
    fields.Add("item2", item2);
    fields.Add("goIsToday", goIsToday);
    fields.Add("goHighLight", goHighLight);
    fields.Add("goDrawDone", goDrawDone);
}

void WidgetDailyBonusItem::Fill(WidgetDailyBonusData& row) {
    const ClientROTableDailyBonus& day = row.BonusRO;
    labelDay->SetText(NumberText(day.Day));
    WidgetRewardItem::ShowAll({item1, item2}, day.Rewards());
    // The marks are independent and can overlap. With an archive at day 4, days 1 to 4 show as
    // done; day 5 is today if a new claim is open, and otherwise day 4 is both today and done.
    goIsToday->SetActive(DailyBonusProxy::IsToday(row.BonusArchive, day.Day));
    goHighLight->SetActive(day.IsHighLightBool());
    goDrawDone->SetActive(row.BonusArchive.Day >= day.Day);
}

}  // namespace VeskGame

/*
 * Draws today's steps on the items of the template. The list reads today's row once and gives each
 * item its step, and the item asks OnlineBonusProxy whether that step is claimed or ready. A click
 * goes to DrawReward.
 */
#include "economy/rewards/online/WidgetOnlineBonusList.h"

#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetOnlineBonusItem);
REGISTER_COMPONENT(WidgetOnlineBonusList);

void WidgetOnlineBonusItem::Fields(FieldList& fields) {
    fields.Add("onlineTime", onlineTime);
    fields.Add("item", item);
    fields.Add("goDrawDone", goDrawDone);
    fields.Add("goBtnDraw", goBtnDraw);
}

void WidgetOnlineBonusItem::OnBegin() {
    WidgetBase::OnBegin();
    // ItemData is read at the click, not at binding, so the button claims the step shown last.
    // value() throws without data, but Refresh hides such an item.
    OnClick(goBtnDraw, this, [this] { GetProxy<OnlineBonusProxy>()->DrawReward(ItemData.value()); });
}

void WidgetOnlineBonusItem::Refresh() {
    Owner().SetActive(ItemData.has_value());
    if (!ItemData) {
        return;
    }
    OnlineBonusProxy& bonus = *GetProxy<OnlineBonusProxy>();
    onlineTime->SetText(ToClock(ItemData->GetOnlineSec()));
    item->ShowSlot({ItemData->GetReward(), ItemData->GetRewardAmount()});
    goDrawDone->SetActive(bonus.IsDrawDone(ItemData->Progress));
    goBtnDraw->SetActive(bonus.IsDrawEnable(*ItemData));
}

void WidgetOnlineBonusList::Fields(FieldList& fields) {
    fields.Add("items", items);
}

void WidgetOnlineBonusList::Refresh() {
    const auto today = GetProxy<OnlineBonusProxy>()->GetTodayBonus();
    int progress = 0;
    for (const Ref<WidgetOnlineBonusItem>& item : items) {
        // The order of the items sets the step: the first gets 1, the second 2. Items beyond
        // StepCount would get steps that the data logs as unknown.
        item->ItemData = WidgetOnlineBonusData::Create(++progress, today);
        item->Refresh();
    }
}

}  // namespace VeskGame

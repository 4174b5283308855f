/*
 * Draws rewards into cells that can be filled again and again. ShowAll deals the slots out by
 * position, ShowSlot sets or clears a cell's data, and Refresh draws it in either the currency
 * half or the prop half, of which just one is active.
 */
#include "economy/shop/WidgetRewardItem.h"

#include "core/common/ItemIds.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRewardItem);

void WidgetRewardItem::ShowAll(const std::vector<Ref<WidgetRewardItem>>& cells, const RewardSlots& slots) {
    for (size_t index = 0; index < cells.size(); ++index) {
        // Cells past the last slot get an empty one and hide: with 5 cells and 3 slots, the last 2
        // disappear. Slots past the last cell are not shown.
        cells[index]->ShowSlot(index < slots.size() ? slots[index] : RewardSlot());
    }
}

void WidgetRewardItem::Fields(FieldList& fields) {
    fields.Add("goCurrency", goCurrency);
    fields.Add("currencySprite", currencySprite);
    fields.Add("currencyNum", currencyNum);
    fields.Add("goProp", goProp);
    fields.Add("propSprite", propSprite);
    fields.Add("propNum", propNum);
}

void WidgetRewardItem::Refresh() {
    if (!ItemData) {
        return;
    }
    const bool isCurrency = IsCurrency(ItemData->ItemId);
    goCurrency->SetActive(isCurrency);
    goProp->SetActive(!isCurrency);
    (isCurrency ? currencySprite : propSprite)->SetSpriteName(GetItemPreview(ItemData->ItemId));
    (isCurrency ? currencyNum : propNum)->SetText(NumberText(ItemData->Num));
    // This replays whatever its template does on being shown.
    Hide();
    Show();
}

void WidgetRewardItem::ShowSlot(const RewardSlot& slot) {
    if (slot.IsEmpty()) {
        // Cleared so that a later Refresh returns early instead of bringing the previous reward
        // back.
        ItemData.reset();
        Hide();
    } else {
        ItemData = ClientROTableRewardData::Create(slot.itemId, slot.amount);
        Refresh();
    }
}

}  // namespace VeskGame

/*
 * Holds what the prize slots do beyond storing their data: binding fields, copying a prize between
 * capsules and drawing a wheel sector.
 */
#include "economy/rewards/draws/PrizeSlots.h"

#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetGachaItem);
REGISTER_COMPONENT(WidgetLotteryItem);

void PrizeSlot::Fields(FieldList& fields) {
    fields.Add("itemId", itemId);
    fields.Add("itemAmount", itemAmount);
    fields.Add("hitRate", hitRate);
}

// Leaves hitRate as it was. The picture changes only when both objects have a Texture.
void WidgetGachaItem::CopyData(const PrizeSlot& other) {
    itemId = other.itemId;
    itemAmount = other.itemAmount;
    auto* own = Owner().GetComponent<Texture>();
    const auto* others = other.Owner().GetComponent<Texture>();
    if (own && others) {
        own->image = others->image;
    }
}

void WidgetLotteryItem::Fields(FieldList& fields) {
    PrizeSlot::Fields(fields);
    fields.Add("spriteRewardType", spriteRewardType);
    fields.Add("labelRewardAmount", labelRewardAmount);
}

// itemId doubles as the sprite's name, so a prize id needs a sprite of the same name.
void WidgetLotteryItem::Refresh() {
    spriteRewardType->SetSpriteName(itemId);
    labelRewardAmount->SetText(NumberText(itemAmount));
}

}  // namespace VeskGame

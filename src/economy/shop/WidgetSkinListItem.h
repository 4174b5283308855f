/*
 * Pairs the data of one skin offer with the cell that draws it; the offer travels in the row,
 * while the ownership state is looked up elsewhere at each fill.
 */
#pragma once

#include "core/data/tables/ClientROTableShop.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class Sprite;

struct WidgetShopItemData : WidgetGridData {
    static std::shared_ptr<WidgetShopItemData> Create(ClientROTableShop offer);

    ClientROTableShop ItemRO;
};

/// One skin: for sale, owned or worn.
class WidgetSkinListItem : public WidgetGridItemOf<WidgetShopItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetShopItemData& row) override;
    void OnBtnBuyClick();
    void OnBtnUseClick();

    // Active beside goUnlocked or goUsed while the owned skin is a rent.
    Ref<Object> goRentRoot;
    Ref<Label> labelRentTime;
    Ref<Object> goPrice;
    // Active for a skin that is owned but not worn.
    Ref<Object> goUnlocked;
    Ref<Object> goUsed;
    Ref<Sprite> spritePriceType;
    Ref<Label> labelPriceAmount;
    Ref<Sprite> spriteSkin;
    Ref<Object> goBtnBuy;
    Ref<Object> goBtnUse;
};

}  // namespace VeskGame

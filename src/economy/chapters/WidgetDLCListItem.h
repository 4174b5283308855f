/*
 * Declares one cell of a chapter grid together with the data it shows. A `WidgetDLCListItemData`
 * carries the chapter's table record, and the templated base lets `Fill` take that row in its own
 * type.
 */
#pragma once

#include "core/data/tables/ClientROTableDLC.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class Sprite;

struct WidgetDLCListItemData : WidgetGridData {
    static std::shared_ptr<WidgetDLCListItemData> Create(ClientROTableDLC chapter);

    // Held by value, so the row has its own copy of the record for as long as it lives.
    ClientROTableDLC ROData;
};

/// One extra chapter with its cover: for sale, or to be played.
class WidgetDLCListItem : public WidgetGridItemOf<WidgetDLCListItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetDLCListItemData& row) override;
    void OnBtnBuyClick();
    void OnBtnLevelClick();
    void OnBtnPlayClick();

    Ref<Object> goLock;
    Ref<Object> goUnlock;
    Ref<Sprite> imgBg;
    Ref<Object> goPrice;
    Ref<Sprite> spritePriceType;
    Ref<Label> labelPriceAmount;
    Ref<Label> labelTitle;
    Ref<Label> labelDesc;
    Ref<Label> labelStar;
    Ref<Object> goBtnBuy;
    Ref<Object> goBtnFree;
    Ref<Object> goBtnLevel;
    Ref<Object> goBtnPlay;
};

}  // namespace VeskGame

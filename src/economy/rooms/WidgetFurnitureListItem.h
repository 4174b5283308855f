#pragma once

#include <memory>

#include "core/data/tables/ClientROTableBuildFurniture.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class Sprite;

/// One row of a furniture list.
struct WidgetFurnitureItemData : WidgetGridData {
    static std::shared_ptr<WidgetFurnitureItemData> Create(const ClientROTableBuildFurniture& offer);

    ClientROTableBuildFurniture ItemRO;
};

/// The card of a piece on offer, with the button that builds it or the lock that keeps it shut.
class WidgetFurnitureListItem : public WidgetGridItemOf<WidgetFurnitureItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetFurnitureItemData& row) override;
    void OnBtnBuildByLevelClick();
    void OnBtnBuildByPriceClick();

    Ref<Object> goLockLevel;
    Ref<Label> labelLevel;
    Ref<Object> goLockOrder;
    /// On the order lock: the piece that has to be built first.
    Ref<Sprite> spriteAwaited;
    Ref<Object> goRootBuildByLevel;
    Ref<Object> goBtnBuildByLevel;
    Ref<Object> goRootBuildByPrice;
    Ref<Object> goBtnBuildByPrice;
    Ref<Sprite> spritePriceType;
    Ref<Label> labelPriceAmount;
    Ref<Sprite> spriteFurniture;
    Ref<Label> labelCharm;
};

}  // namespace VeskGame

#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class Sprite;

/// One prize of a draw, with its weight.
class PrizeSlot : public WidgetBase {
public:
    void Fields(FieldList& fields) override;

    std::string itemId = TableConsts::Item_Id_Coin;
    int itemAmount = 1;
    float hitRate = 1;
};

/// A capsule of the machine.
class WidgetGachaItem : public PrizeSlot {
public:
    /// Takes another capsule's prize and picture.
    void CopyData(const PrizeSlot& other);
};

/// A sector of the wheel.
class WidgetLotteryItem : public PrizeSlot {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override { Refresh(); }
    void Refresh() override;

private:
    Ref<Sprite> spriteRewardType;
    Ref<Label> labelRewardAmount;
};

}  // namespace VeskGame

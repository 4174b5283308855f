#pragma once

#include "play/modes/BattleModeBase.h"

namespace VeskGame {

/// The see-through copies of the designer's solution, which a hint shows.
class BattleModeTip : public BattleModeBase {
public:
    BattleModeTip() : BattleModeBase(GlobalConsts::BattleModeTypes::TipMode) {}

    void CreateItems();
    using BattleModeBase::CreateItem;
    WidgetShapeItem& CreateItem(std::shared_ptr<ShapeParamData> record);

    void ShowTip() { SetInTip(true); }
    void HideTip() { SetInTip(false); }
    void ChangeTip();

    bool IsInTip = false;

private:
    void SetInTip(bool isShown);
};

}  // namespace VeskGame

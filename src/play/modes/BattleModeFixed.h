#pragma once

#include "play/modes/BattleModeBase.h"

namespace VeskGame {

/// The shapes that a level starts with.
class BattleModeFixed : public BattleModeBase {
public:
    BattleModeFixed() : BattleModeBase(GlobalConsts::BattleModeTypes::FixedMode) {}

    void CreateItems();
    using BattleModeBase::CreateItem;
    WidgetShapeItem& CreateItem(std::shared_ptr<ShapeParamData> record);
};

}  // namespace VeskGame

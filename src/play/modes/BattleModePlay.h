#pragma once

#include "play/modes/BattleModeBase.h"

namespace VeskGame {

/// The shapes that the player takes from the tray, holds above the finger and drops.
class BattleModePlay : public BattleModeBase {
public:
    BattleModePlay() : BattleModeBase(GlobalConsts::BattleModeTypes::PlayMode) {}

    void Clear() override;
    using BattleModeBase::CreateItem;
    WidgetShapeItem& CreateItem(std::shared_ptr<ShapeParamData> record);

    /// Runs in every frame in which the pointer is held or was released.
    void HandlerTouch(const Camera& battleCamera, const Object& touchArea, WidgetShapeList& tray) override;
    void TouchDone(WidgetShapeList& tray);

    bool IsAllDropDone() const { return CurrListIndex >= static_cast<int>(ParamDatas.size()); }
    /// Whether every shape is at rest.
    bool CheckPass() const;
    /// Plays the scream while several shapes fall fast. Runs every frame.
    void CheckScream();

    Ref<WidgetShapeItem> DropItem;
    /// The shape that is held.
    Ref<WidgetShapeItem> GhostItem;
    /// The tray's next row, and so the number of shapes dropped.
    int CurrListIndex = 0;
    float ElapsedTime = 0;
    float ScreamCheckTime = 0;

private:
    void PickUp(const WidgetShapeList& tray, Vec3 point);
    int CountFastItems() const;
};

}  // namespace VeskGame

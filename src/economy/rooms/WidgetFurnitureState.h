#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class BuildingFurniture;
class Label;
class Sprite;

/// The badge over a piece that is being built: a count-down, and a button that finishes it early.
///
/// It reads the device clock in every frame, since a build goes on while the game is minimised and no frame runs.
class WidgetFurnitureState : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override { RefreshTimer(); }
    void OnLateTick() override { RefreshPos(); }
    void Refresh() override;

    Ref<BuildingFurniture> Furniture;
    /// The seconds on show.
    int PrevSec = 0;
    /// With no more than these seconds left, finishing is free.
    int SpeedUpSec = 0;
    int SpeedUpPrice = 0;

private:
    void RefreshActive();
    void RefreshTimer();
    void RefreshSpeedUp();
    void RefreshPos();
    void OnTimeChanged(int sec);
    void OnTimeOut();
    [[nodiscard]] bool FurnitureBuildDone();
    void OnBtnSpeedUpPriceClick();
    void OnBtnSpeedUpFreeClick();

    Ref<Sprite> spriteFurniture;
    Ref<Label> labelTime;
    Ref<Object> goBtnSpeedUpPrice;
    Ref<Label> labelSpeedUpPrice;
    Ref<Object> goBtnSpeedUpFree;
    bool hasTimedOut = false;
};

}  // namespace VeskGame

#pragma once

#include <string>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class Skeleton;

/// The builder bird, who gives a tip every few seconds and remarks on each purchase.
class WidgetRoomPet : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    /// A tip of the present kind, other than the last one of that kind.
    std::string GetTipText();
    void PlayTip();
    void PlayNromalTip();
    void PlayBuildingTip();

    int PrevIndexNormal = 0;
    int PrevIndexBuilding = 0;
    bool IsBuildingTipEnable = false;

private:
    void OnTimeOut() { PlayNromalTip(); }
    void OnFurnitureBuy();

    int timeSecInterval = 6;
    int normalTipCount = 5;
    int buildingTipCount = 5;
    std::string normalLangKeyPrefix = "Normal_Tip_";
    std::string buildingLangKeyPrefix = "Building_Tip_";
    Ref<Label> labelTip;
    Ref<Skeleton> figure;
    Ref<Object> goBtnPet;
};

}  // namespace VeskGame

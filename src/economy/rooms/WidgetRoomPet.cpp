/*
 * Makes the pet speak in an endless round: PlayTip sets a text and a gesture and starts a timer,
 * whose end plays the next normal tip. A click also brings a normal tip, and a furniture purchase
 * a building tip. IsBuildingTipEnable selects the counter, key prefix and animation, so it is set
 * before PlayTip.
 */
#include "economy/rooms/WidgetRoomPet.h"

#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolLang.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Random.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

namespace {

/// Plays on top of the hovering.
constexpr int GestureTrack = 1;

// Avoids a repeat without drawing twice. With a count of 5, drawing 2 after 2 gives 3, and drawing
// 4 after 4 wraps to 0. The index after the previous one is thus twice as likely as the others. A
// count of 1 can give nothing but 0.
int DrawOtherThan(int previous, int count) {
    const int index = Random::Shared().Below(count);
    if (index != previous) {
        return index;
    }
    return index + 1 < count ? index + 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(WidgetRoomPet);

void WidgetRoomPet::Fields(FieldList& fields) {
    fields.Add("timeSecInterval", timeSecInterval);
    fields.Add("normalTipCount", normalTipCount);
    fields.Add("buildingTipCount", buildingTipCount);
    fields.Add("normalLangKeyPrefix", normalLangKeyPrefix);
    fields.Add("buildingLangKeyPrefix", buildingLangKeyPrefix);
    fields.Add("labelTip", labelTip);
    fields.Add("figure", figure);
    fields.Optional("goBtnPet", goBtnPet);
}

void WidgetRoomPet::OnBegin() {
    WidgetBase::OnBegin();
    AddAction(AppActionId::BUILDING_FURNITURE_BUY, this, &WidgetRoomPet::OnFurnitureBuy);
    OnClick(goBtnPet, this, &WidgetRoomPet::PlayNromalTip);
    PlayNromalTip();
}

std::string WidgetRoomPet::GetTipText() {
    // A reference, so the draw below is stored in the counter of its own kind. Both counters start
    // at 0, so with several tips the first one of a kind is never number 0.
    int& previous = IsBuildingTipEnable ? PrevIndexBuilding : PrevIndexNormal;
    previous = DrawOtherThan(previous, IsBuildingTipEnable ? buildingTipCount : normalTipCount);
    const std::string& prefix = IsBuildingTipEnable ? buildingLangKeyPrefix : normalLangKeyPrefix;
    return ToolLang::GetMsg(prefix + std::to_string(previous));
}

void WidgetRoomPet::PlayTip() {
    labelTip->SetText(GetTipText());
    figure->SetAnimation(IsBuildingTipEnable ? "Cheer" : "Talk", GestureTrack);

    WidgetTimer& timer = *GetTimer(Owner());
    // Resetting gives a tip that interrupts another its full interval.
    timer.Reset();
    timer.OnTimeOut = Bind(this, &WidgetRoomPet::OnTimeOut);
    timer.RunTimer(static_cast<float>(timeSecInterval));
}

void WidgetRoomPet::PlayNromalTip() {
    IsBuildingTipEnable = false;
    PlayTip();
}

void WidgetRoomPet::PlayBuildingTip() {
    IsBuildingTipEnable = true;
    PlayTip();
}

void WidgetRoomPet::OnFurnitureBuy() {
    Audio::Play("Hammer");
    PlayBuildingTip();
}

}  // namespace VeskGame

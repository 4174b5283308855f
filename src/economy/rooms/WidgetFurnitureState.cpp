/*
 * Runs the badge over one piece under construction. Furniture must be set before Refresh, which
 * hides the badge for a finished piece and otherwise sets picture, free seconds, position and
 * clock. After that each tick compares the remaining seconds with PrevSec and redraws on a change,
 * while the late tick keeps the badge over its anchor. The time-out and both buttons end in
 * FurnitureBuildDone, which finishes the piece and leaves the hiding to a commit callback.
 */
#include "economy/rooms/WidgetFurnitureState.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/Coordinates.h"
#include "core/common/DurationTexts.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "economy/rooms/BuildingFurniture.h"
#include "economy/rooms/BuildingPayment.h"
#include "economy/rooms/BuildingProxy.h"
#include "economy/rooms/BuildingRoot.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFurnitureState);

void WidgetFurnitureState::Fields(FieldList& fields) {
    fields.Add("spriteFurniture", spriteFurniture);
    fields.Add("labelTime", labelTime);
    fields.Add("goBtnSpeedUpPrice", goBtnSpeedUpPrice);
    fields.Add("labelSpeedUpPrice", labelSpeedUpPrice);
    fields.Add("goBtnSpeedUpFree", goBtnSpeedUpFree);
}

void WidgetFurnitureState::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnSpeedUpPrice, this, &WidgetFurnitureState::OnBtnSpeedUpPriceClick);
    OnClick(goBtnSpeedUpFree, this, &WidgetFurnitureState::OnBtnSpeedUpFreeClick);
}

void WidgetFurnitureState::Refresh() {
    RefreshActive();
    if (Furniture->DataRW.IsDoneWithBool()) {
        return;
    }
    spriteFurniture->SetSpriteName(Furniture->DataRO.Thumb);
    // This comes before RefreshTimer, because OnTimeChanged weighs the remaining seconds against
    // SpeedUpSec to choose the button and the price.
    RefreshSpeedUp();
    RefreshPos();
    RefreshTimer();
}

void WidgetFurnitureState::RefreshActive() {
    const ClientRWTableBuildFurniture& archive = Furniture->DataRW;
    if (archive.IsDoneWithBool()) {
        Log::Info("建造完成 {}_{}", archive.RoomId, archive.FurnitureId);
        Hide();
    } else {
        Show();
    }
}

void WidgetFurnitureState::RefreshTimer() {
    // While the scene is being left, the room goes before the window.
    if (!Furniture) {
        return;
    }
    const int sec = Furniture->CheckBuildTime(PhoneSec());
    // Several frames fall within one second, so label, buttons and price are touched just when the
    // number changes.
    if (sec != PrevSec) {
        OnTimeChanged(sec);
    }
    // Without hasTimedOut, a build that stays at 0 seconds would be recorded again in every frame.
    if (sec == 0 && !hasTimedOut) {
        OnTimeOut();
    }
}

void WidgetFurnitureState::RefreshSpeedUp() {
    const GlobalVariables& settings = *GlobalVariables::Instance();
    const bool isVip = GetProxy<AccountProxy>()->Account().value().IsSubscriptionBool();
    SpeedUpSec = isVip ? settings.BuildingVipSpeedUpSec : settings.BuildingNoVipSpeedUpSec;
}

void WidgetFurnitureState::RefreshPos() {
    if (!Furniture) {
        return;
    }
    // A piece without an anchor of its own falls back to its own object, so the badge still gets a
    // position.
    const Object* anchor = Furniture->stateUIPos.Get();
    if (!anchor) {
        Log::Warning("家具未设定stateUIPos,使用默认位置!{}", Furniture->furnitureId);
        anchor = &Furniture->Owner();
    }
    const Camera& camera = *GetProxy<BuildingProxy>()->BuildingRoot->buildingCamera;
    // The anchor lies in the building camera's world, so its position is converted before it can
    // place a UI object.
    Owner().SetWorldPosition(ConvertBattlePosToUI(camera, anchor->WorldPosition()));
}

void WidgetFurnitureState::OnTimeChanged(int sec) {
    PrevSec = sec;
    labelTime->SetText(ToClock(sec));

    const bool isFree = sec <= SpeedUpSec;
    goBtnSpeedUpFree->SetActive(isFree);
    goBtnSpeedUpPrice->SetActive(!isFree);
    if (!isFree) {
        // Integer division plus one charges for a minute once it has begun. With 200 seconds left
        // and 60 free, 140 / 60 + 1 gives 3 minutes; with 61 left, 1 / 60 + 1 gives 1. At a rate
        // of 10 coins these cost 30 and 10.
        const int startedMinutes = (sec - SpeedUpSec) / 60 + 1;
        SpeedUpPrice = GlobalVariables::Instance()->BuildingSpeedUpCoinPerMinute * startedMinutes;
        labelSpeedUpPrice->SetText(NumberText(SpeedUpPrice));
    }
}

// Tries once. When the save cannot be written, the free button stays for another try.
void WidgetFurnitureState::OnTimeOut() {
    // Raised before the attempt, so that a failure also counts as the one try.
    hasTimedOut = true;
    RecordBuilding([this] { return FurnitureBuildDone(); });
}

// Returns false when the piece refuses to finish, and then registers nothing. On success the badge
// is not hidden at once: RefreshActive runs from the commit callback and reads the done flag then.
bool WidgetFurnitureState::FurnitureBuildDone() {
    if (!Furniture->FurnitureBuildDone()) {
        return false;
    }
    SaveDB().AfterCommit(Bind(this, &WidgetFurnitureState::RefreshActive));
    return true;
}

void WidgetFurnitureState::OnBtnSpeedUpPriceClick() {
    // The clock may have moved on since the press, even as far as the free seconds.
    OnTimeChanged(Furniture->CheckBuildTime(PhoneSec()));
    // Redrawing first renews PrevSec and SpeedUpPrice together, so the amount charged below
    // matches the label. If the free seconds have been reached, the press costs nothing.
    if (PrevSec <= SpeedUpSec) {
        OnBtnSpeedUpFreeClick();
        return;
    }
    Log::Info("金币加速建造 {}", SpeedUpPrice);
    PayForBuilding(TableConsts::Item_Id_Coin, SpeedUpPrice, [this] { return FurnitureBuildDone(); });
}

void WidgetFurnitureState::OnBtnSpeedUpFreeClick() {
    Log::Info("免费加速建造 {}", SpeedUpSec);
    RecordBuilding([this] { return FurnitureBuildDone(); });
}

}  // namespace VeskGame

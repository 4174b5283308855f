/*
 * Switches a piece of furniture between its building site and its finished look, and plays the
 * change. FurnitureBuildDone writes the finished row first and leaves the visible part to Unveil,
 * which runs after the commit. DataRW and DataRO must be filled before anything else here is
 * called, since the build time, the look and the kind of effect are read from them.
 */
#include "economy/rooms/BuildingFurniture.h"

#include <algorithm>
#include <cstdint>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/Hierarchy.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "economy/rooms/BuildingProxy.h"
#include "runtime/animation/TweenPosition.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

namespace {

/// The effect that plays on all parts at once, each where it stands. The others play on one part after another.
constexpr int AnimateInPlace = 2;

// Hides the part and shows it again when its effect's turn comes. The prefab's own delay is the
// step between turns: with 0.2, the part at turn 3 appears after 0.6 and the one at turn 0 after
// no delay.
void AwaitTurn(Object& effect, Object& part, int turn) {
    const Ref<TweenPosition> tween = effect.GetComponent<TweenPosition>();
    tween->delay *= static_cast<float>(turn);
    part.SetActive(false);
    const auto show = [&effect, &part] {
        part.SetActive(true);
        GetTimer(effect)->SetEnabled(false);
    };
    DelayDoAction(effect, Bind(&part, show), tween->delay);
}

}  // namespace

REGISTER_COMPONENT(BuildingFurniture);

void BuildingFurniture::Fields(FieldList& fields) {
    fields.Add("furnitureId", furnitureId);
    fields.Optional("goBuildDone", goBuildDone);
    fields.Optional("goBuildSite", goBuildSite);
    fields.Optional("stateUIPos", stateUIPos);
}

void BuildingFurniture::Refresh() {
    SetActive(goBuildDone, DataRW.IsDoneWithBool());
    SetActive(goBuildSite, !DataRW.IsDoneWithBool());
}

int BuildingFurniture::CheckBuildTime(int nowSec) const {
    // Added in 64 bits, as a duration plus a start time might not fit an int. With a Time of 60
    // and a start at 1000, 1030 leaves 30, 1100 gives -40 and so 0, and 900 gives 160, which is
    // cut to 60.
    const std::int64_t left = std::int64_t{DataRO.Time} + DataRW.StartTime - nowSec;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, DataRO.Time));
}

bool BuildingFurniture::FurnitureBuildDone() {
    // A copy is written, so DataRW still says unfinished if the write fails or the transaction is
    // not committed.
    ClientRWTableBuildFurniture finished = DataRW;
    finished.IsDone = 1;
    if (!GetProxy<BuildingProxy>()->UpdateFurnitureArchive(finished)) {
        return false;
    }
    SaveDB().AfterCommit(Bind(this, &BuildingFurniture::Unveil));
    return true;
}

void BuildingFurniture::Unveil() {
    // Must come before Refresh, which chooses between site and piece by this value.
    DataRW.IsDone = 1;
    if (goBuildSite) {
        // Or the effect would take it for a part of the piece.
        goBuildSite->Destroy();
    }
    CreateBuildDoneEfxs();
    Refresh();
    Audio::Play("Built");
    SendAction(AppActionId::BUILDING_FURNITURE_DONE, Ref<BuildingFurniture>(this));
    GetProxy<AccountProxy>()->RefreshResource({});
}

void BuildingFurniture::CreateBuildDoneEfxs() {
    int turn = 0;
    for (Object* part : GetAllChildRecursive(Owner())) {
        Object* effect = CreateBuildDoneEfx(Owner(), DataRO.AnimateType);
        // The kind is the same for every part, so the loop ends here and the parts stay where they
        // are.
        if (!effect) {
            return;
        }
        // Read before the part moves under its effect, and set again afterwards, so that the new
        // parent does not shift it.
        const Vec3 place = part->WorldPosition();
        if (DataRO.AnimateType == AnimateInPlace) {
            effect->SetWorldPosition(place);
        } else {
            AwaitTurn(*effect, *part, turn++);
        }
        part->SetParent(*effect);
        part->SetWorldPosition(place);
    }
}

Object* BuildingFurniture::CreateBuildDoneEfx(Object& parent, int animateType) {
    return AddPrefabToTarget(parent, fmt::format("Prefab/BuildingTween/Tween{}", animateType));
}

}  // namespace VeskGame

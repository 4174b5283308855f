/*
 * Carries the player's shapes from the tray into the level. HandlerTouch turns a press into a held
 * shape, moves it with the pointer and calls TouchDone, which drops it on release and advances
 * CurrListIndex to the next row. GhostItem is the held shape and DropItem the last one dropped.
 * Shapes made here also join AddedItems, which CheckPass and CheckScream go through.
 */
#include "play/modes/BattleModePlay.h"

#include <algorithm>

#include "core/common/Coordinates.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolAudio.h"
#include "play/shapes/WidgetShapeItem.h"
#include "play/windows/WidgetShapeList.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/Time.h"
#include "runtime/system/Input.h"

namespace VeskGame {
namespace {

// Slower shapes are left out of the speed log, so that resting ones don't fill it.
constexpr float LeastLoggedSpeed = 0.01f;

}  // namespace

void BattleModePlay::Clear() {
    BattleModeBase::Clear();
    // The base has just destroyed the shapes that these two may refer to.
    DropItem = nullptr;
    GhostItem = nullptr;
    CurrListIndex = 0;
    ElapsedTime = 0;
    ScreamCheckTime = 0;
}

WidgetShapeItem& BattleModePlay::CreateItem(std::shared_ptr<ShapeParamData> record) {
    WidgetShapeItem& item = CreateItem(ShapeRoot(), std::move(record));
    item.IsOrigRotation = true;
    item.IsEnableMonsterSound = true;
    item.Refresh();
    return item;
}

void BattleModePlay::HandlerTouch(const Camera& battleCamera, const Object& touchArea, WidgetShapeList& tray) {
    // With every row dropped, PickUp would read past the end of the tray.
    if (CurrListIndex >= static_cast<int>(tray.ItemDatas.size())) {
        return;
    }
    const Input& input = Input::Current();
    const Vec3 dropPoint = ConvertMousePosToBattlePos(battleCamera, input.Pointer()) + Settings().TouchOffset;
    if (input.WasPressed()) {
        if (GhostItem) {
            Log::Warning("已有形状被选中错误！{}", GhostItem->ParamData->Index);
        } else if (IsTouchOnUIArea(touchArea)) {
            PickUp(tray, dropPoint);
        }
    } else if (GhostItem) {
        // Outside the area the shape keeps its last place, but a release there still drops it,
        // since TouchDone runs either way.
        if (IsInRect(touchArea, ConvertMousePosToUI(input.Pointer()))) {
            GhostItem->MoveToPos(dropPoint);
        }
        TouchDone(tray);
    }
}

void BattleModePlay::TouchDone(WidgetShapeList& tray) {
    if (!GhostItem || !Input::Current().WasReleased()) {
        return;
    }
    tray.Row(CurrListIndex).IsDrop = true;
    tray.Refresh();
    // Empties GhostItem while handing the shape over, so another call for the same release returns
    // early.
    DropItem = std::exchange(GhostItem, nullptr);
    DropItem->LowDisplayLevel(PlacedDepth);
    DropItem->ResumeRigidbody2D();
    // Comes after the row was marked, as the index must still point at the dropped shape's row
    // there.
    ++CurrListIndex;
    ToolAudio::PlaySound("Drop");
    SendAction(AppActionId::BATTLE_SHAPE_DROP_CHANGED);
    SendAction(AppActionId::BATTLE_TUTORIAL_NEXT);
}

bool BattleModePlay::CheckPass() const {
    // An empty group counts as at rest, so this alone doesn't show that anything was dropped.
    return std::ranges::all_of(AddedItems, [](const auto& item) { return item->IsInStatic(); });
}

void BattleModePlay::CheckScream() {
    ElapsedTime += Time::Delta();
    // With an interval of 0.5 and frames of 0.2, the checks fall at about 0.6 and 1.2, because
    // each one restarts the wait from its own time.
    if (ElapsedTime - ScreamCheckTime < Settings().ScreamCheckInterval) {
        return;
    }
    ScreamCheckTime = ElapsedTime;
    if (CountFastItems() >= Settings().ScreamCheckShapeCount) {
        ToolAudio::PlaySound(Settings().ScreamCheckSoundName);
    }
}

void BattleModePlay::PickUp(const WidgetShapeList& tray, Vec3 point) {
    GhostItem = CreateItem(tray.Row(CurrListIndex).ParamData);
    GhostItem->MoveToPos(point);
    // The held shape follows the pointer, not the physics, until TouchDone resumes its body.
    GhostItem->PauseRigidbody2D();
    if (DropItem) {
        DropItem->IsEnableMonsterSound = false;
    }
    ToolAudio::PlaySound("Pick");
}

int BattleModePlay::CountFastItems() const {
    const GlobalVariables& settings = Settings();
    int count = 0;
    for (const auto& item : AddedItems) {
        const float speed = item->Speed();
        count += speed >= settings.ScreamCheckShapeSpeed ? 1 : 0;
        if (settings.ScreamCheckShowLog && speed >= LeastLoggedSpeed) {
            Log::Info("方块/下落速度={}/{}", item->Owner().name, RealText(speed));
        }
    }
    if (settings.ScreamCheckShowLog && count > 0) {
        Log::Info("超速方块数量={}", count);
    }
    return count;
}

}  // namespace VeskGame

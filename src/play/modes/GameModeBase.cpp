/*
 * Creates, pauses, selects, saves and destroys one group of shapes, and judges what they have
 * caught. CreateItem adds each finished shape to AddedItems, the list that the group operations go
 * through. Clear and DeleteActived take shapes out of that list before destroying them. The prey
 * rule compares targets by pointer between a list of hunters and a list of prey.
 */
#include "play/modes/GameModeBase.h"

#include <algorithm>

#include "core/common/GlobalConsts.h"
#include "core/common/Hierarchy.h"
#include "play/shapes/WidgetHunterSpike.h"
#include "play/shapes/WidgetHunterTarget.h"
#include "play/shapes/WidgetPreyBase.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/ContourPaint.h"
#include "runtime/physics/Body.h"

namespace VeskGame {

void GameModeBase::Clear() {
    // The list is emptied before the first shape is destroyed, so whatever reads AddedItems
    // meanwhile finds no dying shapes.
    for (const auto& item : std::exchange(AddedItems, {})) {
        if (item) {
            item->Owner().Destroy();
        }
    }
    ActivedItem = nullptr;
}

void GameModeBase::Pause() {
    ForEachItem(&WidgetShapeItem::PauseRigidbody2D);
}

void GameModeBase::Resume() {
    ForEachItem(&WidgetShapeItem::ResumeRigidbody2D);
}

void GameModeBase::ActiveItem(WidgetShapeItem* item) {
    // The old shape must turn white before ActivedItem changes, since TintActived works on the
    // current selection. Passing null leaves nothing selected or red.
    TintActived(Color::White());
    ActivedItem = item;
    TintActived(Color::Red());
}

void GameModeBase::DeleteActived() {
    // Clears the selection first, so it never refers to the destroyed shape. With nothing
    // selected, the call does nothing.
    if (const auto item = std::exchange(ActivedItem, nullptr)) {
        std::erase(AddedItems, item);
        item->Owner().Destroy();
    }
}

WidgetShapeItem& GameModeBase::CreateItem(Object& parent, std::shared_ptr<ShapeParamData> record) {
    const std::string path = "Shape/" + record->Id;
    Object* object = AddPrefabToTarget(parent, path);
    auto* item = object ? object->GetComponent<WidgetShapeItem>() : nullptr;
    // Covers both a template that gave no object and an object that lacks the shape component. Id
    // "A" gives "Shape/A is not a shape".
    if (!item) {
        throw std::invalid_argument(path + " is not a shape");
    }
    if (auto* body = object->GetComponent<Body>()) {
        // Every body type other than Fixed becomes dynamic. A shape without a body is logged but
        // still joins the group.
        body->SetKind(record->BodyType == TableConsts::BodyTypes::Fixed ? BodyKind::Static : BodyKind::Dynamic);
    } else {
        Log::Error("注意，形状未设定刚体信息！{}", path);
    }
    // The record is moved away here, so its id and body type have to be read above.
    item->ParamData = std::move(record);
    item->Setup();
    AddedItems.emplace_back(item);
    return *item;
}

void GameModeBase::RestorePreSavePosParam() {
    ForEachItem(&WidgetShapeItem::RestorePreSavePosParam);
}

void GameModeBase::PreSavePosParam() {
    ForEachItem(&WidgetShapeItem::PreSavePosParam);
}

void GameModeBase::SavePosParam() {
    ForEachItem(&WidgetShapeItem::SavePosParam);
}

std::vector<WidgetPreyTarget*> GameModeBase::GetTargetInPreyList(const Items& items) {
    std::vector<WidgetPreyTarget*> targets;
    for (const auto& item : items) {
        if (auto* target = item->Owner().GetComponent<WidgetPreyTarget>()) {
            targets.push_back(target);
        }
    }
    return targets;
}

std::vector<WidgetPreyTarget*> GameModeBase::GetTargetInHunterList(const Items& items) {
    std::vector<WidgetPreyTarget*> caught;
    for (const auto& item : items) {
        const auto* hunter = item->Owner().GetComponent<WidgetHunterTarget>();
        if (hunter && hunter->IsGotPrey) {
            // The cast gives null when the prey is not a WidgetPreyTarget. Such an entry matches
            // nothing, because the prey list holds no nulls.
            caught.push_back(dynamic_cast<WidgetPreyTarget*>(hunter->GotPrey.Get()));
        }
    }
    return caught;
}

bool GameModeBase::HoldsEveryTarget(const Items& hunters, const Items& prey) {
    const auto caught = GetTargetInHunterList(hunters);
    // Without targets the answer is true, whatever the hunters hold. With two targets and one
    // caught, it is false.
    return std::ranges::all_of(GetTargetInPreyList(prey), [&](const WidgetPreyTarget* target) {
        return std::ranges::find(caught, target) != caught.end();
    });
}

bool GameModeBase::IsContainEgg() const {
    return std::ranges::any_of(AddedItems,
                               [](const auto& item) { return item->shapeId == GlobalConsts::Battle_Shape_ID_Egg; });
}

bool GameModeBase::IsAnyHurt() const {
    return std::ranges::any_of(AddedItems, [](const Ref<WidgetShapeItem>& item) {
        const auto* hunter = item->Owner().GetComponent<WidgetHunterSpike>();
        return hunter && hunter->IsGotPrey;
    });
}

bool GameModeBase::VerifyHasItems(const std::string& modeName) const {
    if (AddedItems.empty()) {
        Log::Info("保存元素验证失败！{}", modeName);
    }
    return !AddedItems.empty();
}

void GameModeBase::ForEachItem(void (WidgetShapeItem::*operation)()) {
    for (const auto& item : AddedItems) {
        std::invoke(operation, *item);
    }
}

void GameModeBase::TintActived(Color color) {
    if (ActivedItem && ActivedItem->ActivedColor) {
        ActivedItem->ActivedColor->color = color;
    }
}

}  // namespace VeskGame

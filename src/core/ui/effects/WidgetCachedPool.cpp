/*
 * Hands out effect items at a point and an angle, reusing those that have finished. GetItem looks
 * for a free item, then makes one while the limit allows, and otherwise takes back the one that
 * has run longest. RunItem also starts the item's timer, which a caller of GetItem must do for
 * itself.
 */
#include "core/ui/effects/WidgetCachedPool.h"

#include <algorithm>

#include "runtime/physics/Physics.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetCachedPool);

void WidgetCachedPool::Fields(FieldList& fields) {
    fields.Add("poolName", poolName);
    fields.Optional("goItemTemp", goItemTemp);
    fields.Add("maxItem", maxItem);
    fields.Optional("ItemRoot", ItemRoot);
}

void WidgetCachedPool::OnBegin() {
    WidgetBase::OnBegin();
    Root();
}

void WidgetCachedPool::RunItem(const RayHit& hit) {
    // The angle is that of the surface normal from the x axis: a floor with normal (0, 1) gives 90
    // degrees.
    RunItem(hit.point, glm::degrees(std::atan2(hit.normal.y, hit.normal.x)));
}

void WidgetCachedPool::RunItem(Vec2 point, float angle) {
    if (WidgetRecyclable* item = GetItem(point, angle)) {
        item->RunTimer();
    }
}

WidgetRecyclable* WidgetCachedPool::GetItem(Vec2 point, float angle) {
    WidgetRecyclable* item = FindReusable();
    if (!item) {
        item = MakeItem();
    }
    if (item) {
        // Only x and y move; the item keeps its own z.
        item->Owner().SetWorldPosition({point, item->Owner().WorldPosition().z});
        item->Owner().SetWorldAngle(angle);
    }
    return item;
}

Object& WidgetCachedPool::Root() {
    if (!ItemRoot) {
        ItemRoot = Stage::Current().Scene().AddChild(poolName);
    }
    return *ItemRoot;
}

WidgetRecyclable* WidgetCachedPool::FindReusable() {
    // Empty references go first, as they would count towards the limit and the searches below read
    // every entry.
    std::erase(CachedItems, Ref<WidgetRecyclable>());
    if (const auto free = std::ranges::find_if(CachedItems, &WidgetRecyclable::IsRecyclable);
        free != CachedItems.end()) {
        return free->Get();
    }
    // Null tells GetItem to make another item. A maxItem of 0 or less sets no limit.
    if (maxItem <= 0 || std::ssize(CachedItems) < maxItem) {
        return nullptr;
    }
    // The list cannot be empty here, because it holds at least maxItem entries and maxItem is
    // above 0.
    WidgetRecyclable* oldest = std::ranges::max_element(CachedItems, {}, &WidgetRecyclable::GetElapsedTime)->Get();
    oldest->SetRecycle(true);
    return oldest;
}

WidgetRecyclable* WidgetCachedPool::MakeItem() {
    if (!goItemTemp) {
        return nullptr;
    }
    goItemTemp->SetActive(false);
    return CachedItems.emplace_back(goItemTemp->Clone(Root()).GetOrAddComponent<WidgetRecyclable>()).Get();
}

}  // namespace VeskGame

#pragma once

#include <string>
#include <vector>

#include "core/ui/effects/WidgetRecyclable.h"

namespace VeskGame {

struct RayHit;

/// Shows short-lived copies of one object, and uses them again. At its limit it takes the one that has run longest.
class WidgetCachedPool : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    /// The object's x axis points along the surface's normal.
    void RunItem(const RayHit& hit);
    /// Points are in the world, and angles are degrees counter-clockwise.
    void RunItem(Vec2 point, float angle);
    /// Null when one has to be made and there is no template.
    WidgetRecyclable* GetItem(Vec2 point, float angle);

private:
    Object& Root();
    WidgetRecyclable* FindReusable();
    WidgetRecyclable* MakeItem();

    std::string poolName = "CachedPool";
    Ref<Object> goItemTemp;
    /// 0 or less sets no limit.
    int maxItem = 8;
    Ref<Object> ItemRoot;
    std::vector<Ref<WidgetRecyclable>> CachedItems;
};

}  // namespace VeskGame

/*
 * Keeps the app's live colliders in one list, which activation appends to and deactivation takes
 * from, and names the fields that a template may set.
 */
#include "runtime/physics/Collider.h"

#include "runtime/base/AppLocal.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

struct LiveColliders {
    std::vector<Collider*> all;
};

}  // namespace

REGISTER_COMPONENT(Collider);

const std::vector<Collider*>& Collider::AllLive() {
    return AppLocal<LiveColliders>().all;
}

void Collider::Fields(FieldList& fields) {
    fields.Add("radius", form.radius);
    fields.Add("points", form.points);
    // Becomes four plain corners around the object's origin, so later code sees a polygon; a
    // radius above zero still takes precedence over it.
    fields.OnRead("box", [this](const DataNode& size) {
        const Rect box = Rect::Around(Vec2(0), size.AsVec2());
        form.points = {box.At({0, 0}), box.At({1, 0}), box.At({1, 1}), box.At({0, 1})};
    });
    fields.Add("offset", form.offset);
    fields.Add("friction", form.friction);
    fields.Add("bounciness", form.bounciness);
    fields.Add("trigger", isTrigger);
}

void Collider::OnActivate() {
    AppLocal<LiveColliders>().all.push_back(this);
}

void Collider::OnDeactivate() {
    std::erase(AppLocal<LiveColliders>().all, this);
}

}  // namespace VeskGame

#include "play/scene/SeaSplash.h"

#include "core/common/Hierarchy.h"
#include "core/events/WidgetTimer.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

// The foam lingers until the restart's cover has fallen over a fall into the sea.
constexpr float SplashSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(SeaSplash);

void SeaSplash::Fields(FieldList& fields) {
    fields.Add("effect", effect);
    fields.Add("surface", surface);
}

void SeaSplash::OnTriggerEnter(Collider& other) {
    if (Object* splash = AddPrefabToTarget(*surface, effect.path)) {
        splash->position.x = other.Owner().WorldPosition().x - surface->WorldPosition().x;
        DestroyAfter(*splash, SplashSeconds);
    }
}

}  // namespace VeskGame

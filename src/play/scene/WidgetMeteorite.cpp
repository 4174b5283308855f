/*
 * Turns particle collisions into bursts and broken eggs. For an object that was hit, it asks the
 * particle system on its own object for the collisions and shows a brief burst at each point.
 */
#include "play/scene/WidgetMeteorite.h"

#include "core/common/Hierarchy.h"
#include "core/events/WidgetTimer.h"
#include "play/shapes/WidgetEggEfx.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

constexpr float BurstSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(WidgetMeteorite);

void WidgetMeteorite::Fields(FieldList& fields) {
    fields.Add("burstEffect", burstEffect);
}

void WidgetMeteorite::OnBegin() {
    WidgetBase::OnBegin();
    ParticleLauncher = Owner().GetComponent<ParticleSystem>();
}

void WidgetMeteorite::OnParticleCollision(Object& hit) {
    if (!ParticleLauncher) {
        Log::Error("陨石组件未挂载到粒子对象错误！");
        return;
    }
    collisionEvents = ParticleLauncher->CollisionsWith(hit);
    for (const ParticleCollision& collision : collisionEvents) {
        ShowBurst(collision.point);
    }
    // Stands outside the loop, so one call breaks the egg once, however many particles hit it.
    if (auto* egg = hit.GetComponent<WidgetEggEfx>()) {
        egg->Break(hit.WorldPosition());
    }
}

void WidgetMeteorite::ShowBurst(Vec2 point) {
    if (Object* burst = burstEffect ? AddPrefabToTarget(Owner(), burstEffect.path) : nullptr) {
        // A collision point has no depth, so the burst takes this object's z.
        burst->SetWorldPosition({point, Owner().WorldPosition().z});
        DestroyAfter(*burst, BurstSeconds);
    }
}

}  // namespace VeskGame

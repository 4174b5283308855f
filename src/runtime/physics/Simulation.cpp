/*
 * Keeps one `Solid` in the Box2D world for each object with usable colliders, steps that world,
 * and turns what it finds into events on components. A step follows the stage, runs the sub-steps,
 * writes the bodies back to their objects, gathers contacts and overlaps, and then reports them.
 * Events come from comparing with the last step: `touching` holds back impacts already known, and
 * `overlapping` tells entered pairs from those that have parted.
 */
#include "runtime/physics/Simulation.h"

#include <algorithm>
#include <utility>

#include "runtime/scene/Guarded.h"

namespace VeskGame {
namespace {

// Short strides keep tall stacks stiff, and a shape that falls the whole screen from passing through a thin plank.
constexpr int SubSteps = 4;
constexpr int VelocityIterations = 12;
constexpr int PositionIterations = 6;

// Contact points of one impact that lie closer than this are the same point, seen in another sub-step or piece.
constexpr float SamePointDistance = 0.05f;

// An object without a `Body` still gets a source, with a null body, and so stands still; one whose
// body is off or not simulated is left out with all its colliders.
std::vector<Solid::Source> SourcesOnStage() {
    std::vector<Solid::Source> sources;
    for (Collider* collider : Collider::AllLive()) {
        Object& object = collider->Owner();
        Body* body = object.GetComponent<Body>();
        if (body && !(body->IsLive() && body->IsSimulated())) {
            continue;
        }
        auto source = std::ranges::find(sources, &object, &Solid::Source::object);
        if (source == sources.end()) {
            source = sources.insert(source, {&object, body});
        }
        source->colliders.push_back(collider);
    }
    return sources;
}

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsLive();
}

template <class Event>
void Tell(const Ref<Collider>& collider, const char* eventName, const Event& event) {
    for (Component* component : collider->Owner().Components()) {
        if (component->IsLive()) {
            Guarded(*component, eventName, [&] { event(*component); });
        }
    }
}

void TellBoth(const Ref<Collider>& first, const Ref<Collider>& second, const char* eventName,
              void (Component::*event)(Collider&)) {
    Tell(first, eventName, [&](Component& component) { (component.*event)(*second); });
    Tell(second, eventName, [&](Component& component) { (component.*event)(*first); });
}

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Box2D may name the two fixtures in either order, so both orders must match.
bool Simulation::Pair::operator==(const Pair& other) const {
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

// The world keeps a pointer to its listener, so this object must not move. `world` is declared
// before `solids` and so outlives them, as their destructors still need it.
Simulation::Simulation() : world({0, -Physics::Gravity}) {
    world.SetContactListener(this);
}

void Simulation::FollowStage() {
    auto before = std::exchange(solids, {});
    hulls.clear();
    for (const Solid::Source& source : SourcesOnStage()) {
        // Kept solids are moved out and leave null entries behind, hence the test of `old`. What
        // remains in `before` is destroyed at the end, before any step could let an old body meet
        // its successor.
        const auto kept = std::ranges::find_if(before, [&](const auto& old) { return old && old->Matches(source); });
        solids.push_back(kept != before.end() ? std::move(*kept) : std::make_unique<Solid>(world, source));
        for (const Solid::Hull& hull : solids.back()->Hulls()) {
            // These point into the solids, so the list is rebuilt along with them.
            hulls.push_back(&hull);
        }
    }
}

void Simulation::Step() {
    FollowStage();
    for (int subStep = 0; subStep < SubSteps; ++subStep) {
        // `PostSolve` runs inside this call and still sees `touching` from the previous step. A
        // pair that meets in the first sub-step can thus gather its impulses from all four.
        world.Step(Physics::StepSeconds / SubSteps, VelocityIterations, PositionIterations);
    }
    for (const auto& solid : solids) {
        solid->WriteBack();
    }
    // Both lists are settled before any handler runs, since a handler may change the stage.
    touching = FindTouching();
    auto nowOverlapping = FindOverlapping();
    ReportImpacts();
    ReportTriggers(std::move(nowOverlapping));
}

bool Simulation::IsMoving() const {
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->IsAwake() && body->GetType() != b2_staticBody) {
            return true;
        }
    }
    return false;
}

std::vector<Collider*> Simulation::CollidersAt(Vec2 point) const {
    std::vector<Collider*> found;
    for (const Solid::Hull* hull : hulls) {
        if (hull->Covers(point)) {
            found.push_back(hull->collider.Get());
        }
    }
    return found;
}

std::optional<RayHit> Simulation::RayCast(Vec2 from, Vec2 to) const {
    std::optional<RayHit> nearest;
    for (const Solid::Hull* hull : hulls) {
        // The hulls may date from the last step, and their colliders may have gone since.
        const auto hit = !hull->isTrigger && IsLive(hull->collider) ? hull->RayCast(from, to) : std::nullopt;
        if (hit && (!nearest || glm::distance(from, hit->point) < glm::distance(from, nearest->point))) {
            nearest = hit;
        }
    }
    return nearest;
}

void Simulation::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const Pair pair{Solid::ColliderOf(*contact->GetFixtureA()), Solid::ColliderOf(*contact->GetFixtureB())};
    if (Holds(touching, pair)) {
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Impact& impact = ImpactOf(pair);
    // Box2D's normal points from fixture A to B. The impact may have been recorded the other way
    // round, so the sign depends on which collider it lists first.
    const Vec2 normal = FromBox2D(impact.pair.first == pair.first ? -manifold.normal : manifold.normal);
    for (int index = 0; index < impulse->count; ++index) {
        const Vec2 point = FromBox2D(manifold.points[index]);
        auto same = std::ranges::find_if(impact.contacts, [&](const ContactPoint& known) {
            return glm::distance(known.point, point) < SamePointDistance;
        });
        if (same == impact.contacts.end()) {
            same = impact.contacts.insert(same, {point, normal, 0});
        }
        // Sub-steps that push with 2 and then 1 at nearly the same spot give one contact of 3.
        same->normalImpulse += impulse->normalImpulses[index];
    }
}

Simulation::Impact& Simulation::ImpactOf(const Pair& pair) {
    const auto known = std::ranges::find(impacts, pair, &Impact::pair);
    return known != impacts.end() ? *known : impacts.emplace_back(Impact{pair});
}

std::vector<Simulation::Pair> Simulation::FindTouching() {
    std::vector<Pair> pairs;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) {
            // A collider of several pieces may appear here more than once, which does no harm to a
            // mere lookup.
            pairs.push_back({Solid::ColliderOf(*contact->GetFixtureA()), Solid::ColliderOf(*contact->GetFixtureB())});
        }
    }
    return pairs;
}

std::vector<Simulation::Pair> Simulation::FindOverlapping() const {
    std::vector<Pair> pairs;
    for (auto first = hulls.begin(); first != hulls.end(); ++first) {
        for (auto second = first + 1; second != hulls.end(); ++second) {
            const Solid::Hull& one = **first;
            const Solid::Hull& other = **second;
            const bool canMove = one.handle->GetType() != b2_staticBody || other.handle->GetType() != b2_staticBody;
            // Colliders of one object share a handle and do not trigger each other, nor do two
            // that are both static.
            if ((one.isTrigger || other.isTrigger) && canMove && one.handle != other.handle && one.Overlaps(other)) {
                pairs.push_back({one.collider, other.collider});
            }
        }
    }
    return pairs;
}

void Simulation::ReportImpacts() {
    for (Impact& impact : std::exchange(impacts, {})) {
        for (int side = 0; side < 2 && IsLive(impact.pair.second); ++side) {
            const Collision collision{*impact.pair.second, impact.contacts};
            Tell(impact.pair.first, "OnCollisionEnter", [&](Component& to) { to.OnCollisionEnter(collision); });
            // The roles swap and the normals flip for the second pass, so they again point away
            // from `second`.
            std::swap(impact.pair.first, impact.pair.second);
            for (ContactPoint& contact : impact.contacts) {
                contact.normal = -contact.normal;
            }
        }
    }
}

void Simulation::ReportTriggers(std::vector<Pair> nowOverlapping) {
    const std::vector<Pair> before = std::exchange(overlapping, std::move(nowOverlapping));
    for (const Pair& pair : before) {
        // Leaving asks only that both still exist, so a collider that was switched off still ends
        // its overlaps with an exit. Entering asks that both are live.
        if (pair.first && pair.second && !Holds(overlapping, pair)) {
            TellBoth(pair.first, pair.second, "OnTriggerExit", &Component::OnTriggerExit);
        }
    }
    for (const Pair& pair : overlapping) {
        if (IsLive(pair.first) && IsLive(pair.second) && !Holds(before, pair)) {
            TellBoth(pair.first, pair.second, "OnTriggerEnter", &Component::OnTriggerEnter);
        }
    }
}

}  // namespace VeskGame

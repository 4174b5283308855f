/*
 * Ties one object to one Box2D body. The constructor builds the body from the object's place, its
 * `Body` and its colliders, and keeps copies of what it used. `Matches` holds those copies against
 * the current state, so that a change by code leads to a new solid, while `WriteBack` carries the
 * simulated motion to the object and renews the stored transform.
 */
#include "runtime/physics/Solid.h"

#include <algorithm>

#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

b2BodyType TypeOf(BodyKind kind) {
    if (kind == BodyKind::Static) {
        return b2_staticBody;
    }
    return kind == BodyKind::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

b2BodyDef Define(const Solid::Source& source) {
    b2BodyDef definition;
    definition.position = ToBox2D(source.object->WorldPosition());
    definition.angle = glm::radians(source.object->WorldAngle());
    // Without a `Body` the definition keeps Box2D's default type, which is static.
    if (const Body* body = source.body) {
        definition.type = TypeOf(body->Kind());
        definition.linearVelocity = ToBox2D(body->Velocity());
        definition.angularVelocity = glm::radians(body->AngularVelocity());
        definition.linearDamping = body->matter.linearDamping;
        definition.angularDamping = body->matter.angularDamping;
    }
    return definition;
}

std::optional<Body::Matter> MatterOf(const Body* body) {
    return body ? std::optional(body->matter) : std::nullopt;
}

}  // namespace

bool Solid::Hull::Covers(Vec2 point) const {
    return std::ranges::any_of(
        pieces, [&](const auto& piece) { return piece->TestPoint(handle->GetTransform(), ToBox2D(point)); });
}

bool Solid::Hull::Overlaps(const Hull& other) const {
    return std::ranges::any_of(pieces, [&](const auto& mine) {
        return std::ranges::any_of(other.pieces, [&](const auto& theirs) {
            return b2TestOverlap(mine.get(), 0, theirs.get(), 0, handle->GetTransform(), other.handle->GetTransform());
        });
    });
}

std::optional<RayHit> Solid::Hull::RayCast(Vec2 from, Vec2 to) const {
    // Box2D reports no hit for a ray that starts inside a shape, so this case is settled first.
    // The normal points back along the line, or up if the line has no length.
    if (Covers(from)) {
        return RayHit{collider.Get(), from, from == to ? Vec2(0, 1) : glm::normalize(from - to)};
    }
    std::optional<RayHit> hit;
    b2RayCastInput ray{ToBox2D(from), ToBox2D(to), 1};
    for (const auto& piece : pieces) {
        if (b2RayCastOutput output; piece->RayCast(&output, ray, handle->GetTransform(), 0)) {
            // Shortening the ray rejects hits farther away: after one at 0.4, a piece at 0.6 no
            // longer counts, so the last hit is the nearest.
            ray.maxFraction = output.fraction;
            hit = RayHit{collider.Get(), glm::mix(from, to, output.fraction), FromBox2D(output.normal)};
        }
    }
    return hit;
}

Solid::Solid(b2World& world, const Source& source)
    : world(world),
      object(source.object),
      body(source.body),
      matter(MatterOf(source.body)),
      transform(object->WorldTransform()) {
    const b2BodyDef definition = Define(source);
    handle = world.CreateBody(&definition);

    // The body itself carries position and angle, so the shapes take on what is left, such as the
    // scale. An object turned by 30 degrees and doubled gives pieces of double size without the
    // turn.
    const Affine stretch = Affine::From(Vec2(0), -object->WorldAngle()) * Affine{transform.x, transform.y};
    for (Collider* collider : source.colliders) {
        hulls.push_back(
            {collider, collider->form, collider->isTrigger, CutIntoPieces(collider->form, stretch), handle});
        // The empty hull stays in the list, so `Matches` still finds one for each collider and the
        // error is not repeated at every step while nothing changes.
        if (hulls.back().pieces.empty()) {
            Log::Error("the collider of {} has no area", object->PathInScene());
        }
    }
    AddFixtures();
    if (body) {
        // Left set, this would make `Matches` fail and the solid be rebuilt at each step.
        body->isRestarted = false;
        body->isSleeping = false;
        // Fixtures move the centre of mass, and Box2D then changes the velocity of a body that turns.
        handle->SetLinearVelocity(definition.linearVelocity);
    }
}

Solid::~Solid() {
    world.DestroyBody(handle);
}

Collider& Solid::ColliderOf(b2Fixture& fixture) {
    // Box2D keeps a fixture's user data as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Solid::Matches(const Source& source) const {
    const auto isSame = [](const Hull& hull, const Collider* collider) {
        return hull.collider == collider && hull.form == collider->form && hull.isTrigger == collider->isTrigger;
    };
    return object == source.object && body == source.body && matter == MatterOf(source.body) &&
           !(body && body->isRestarted) && transform == object->WorldTransform() &&
           std::ranges::equal(hulls, source.colliders, isSame);
}

void Solid::WriteBack() {
    // Also covers an object without a `Body`, whose null pointer must not be reached below.
    if (handle->GetType() == b2_staticBody) {
        return;
    }
    const bool wasSleeping = std::exchange(body->isSleeping, !handle->IsAwake());
    body->velocity = FromBox2D(handle->GetLinearVelocity());
    body->angularVelocity = glm::degrees(handle->GetAngularVelocity());
    if (wasSleeping && body->isSleeping) {
        body->stride.reset();
        return;
    }
    const Vec3 from = object->WorldPosition();
    const float fromAngle = object->WorldAngle();
    object->SetWorldPosition({FromBox2D(handle->GetPosition()), from.z});
    object->SetWorldAngle(glm::degrees(handle->GetAngle()));
    body->stride = Body::Stride{from, object->WorldPosition(), object->WorldAngle() - fromAngle};
    // Read back from the object, so rounding on the way does not look like a move by code.
    transform = object->WorldTransform();
}

// Triggers get no fixture: Box2D's sensors would miss a sleeping body, and report each piece by itself.
void Solid::AddFixtures() {
    b2FixtureDef fixture;
    fixture.density = Density();
    for (const Hull& hull : hulls) {
        if (hull.isTrigger) {
            continue;
        }
        fixture.friction = hull.form.friction;
        fixture.restitution = hull.form.bounciness;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(hull.collider.Get());
        for (const auto& piece : hull.pieces) {
            fixture.shape = piece.get();
            handle->CreateFixture(&fixture);
        }
    }
}

// Spreads a given mass over the solid colliders by area: mass 6 over pieces of area 1 and 2 gives
// density 2. At density 1 a piece's mass equals its area. Triggers add nothing, and no area gives
// 0 to avoid a division by zero.
float Solid::Density() const {
    if (!matter || !matter->mass) {
        return matter ? matter->density : 0;
    }
    float area = 0;
    for (const Hull& hull : hulls) {
        for (const auto& piece : hull.pieces) {
            b2MassData atUnitDensity;
            piece->ComputeMass(&atUnitDensity, 1);
            area += hull.isTrigger ? 0 : atUnitDensity.mass;
        }
    }
    return area > 0 ? *matter->mass / area : 0;
}

}  // namespace VeskGame

#pragma once

// Private to the physics: it names Box2D.

#include <optional>
#include <vector>

#include "runtime/physics/Body.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Pieces.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// One object as Box2D knows it. It is never adjusted: when code changes the object, a new one takes its place.
class Solid {
public:
    /// What an object brings to the simulation.
    struct Source {
        Object* object = nullptr;
        Body* body = nullptr;
        std::vector<Collider*> colliders;
    };

    /// One collider of the object: its form, and the convex pieces that stand for it in Box2D.
    struct Hull {
        bool Covers(Vec2 point) const;
        bool Overlaps(const Hull& other) const;
        std::optional<RayHit> RayCast(Vec2 from, Vec2 to) const;

        Ref<Collider> collider;
        Collider::Form form;
        bool isTrigger;
        Pieces pieces;
        b2Body* handle;
    };

    Solid(b2World& world, const Source& source);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    static Collider& ColliderOf(b2Fixture& fixture);

    /// False once code has moved, scaled or otherwise changed what this was made from.
    bool Matches(const Source& source) const;
    /// Hands the outcome of a step to the object and its body.
    void WriteBack();

    const std::vector<Hull>& Hulls() const { return hulls; }

private:
    void AddFixtures();
    float Density() const;

    b2World& world;
    Ref<Object> object;
    Ref<Body> body;
    std::optional<Body::Matter> matter;
    Affine transform;
    b2Body* handle;
    std::vector<Hull> hulls;
};

}  // namespace VeskGame

#pragma once

// Private to the physics: it names Box2D.

#include <memory>
#include <vector>

#include "runtime/physics/Collision.h"
#include "runtime/physics/Solid.h"

namespace VeskGame {

/// The Box2D world, kept like the stage, and the contact events that its steps give.
class Simulation : private b2ContactListener {
public:
    Simulation();

    /// Takes in what code has made, changed and removed.
    void FollowStage();
    void Step();

    std::vector<Collider*> CollidersAt(Vec2 point) const;
    bool IsMoving() const;
    std::optional<RayHit> RayCast(Vec2 from, Vec2 to) const;

private:
    /// Two colliders, in no particular order.
    struct Pair {
        bool operator==(const Pair& other) const;

        Ref<Collider> first;
        Ref<Collider> second;
    };

    /// A pair that has met during this step. The normals point away from the second.
    struct Impact {
        Pair pair;
        std::vector<ContactPoint> contacts;
    };

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    Impact& ImpactOf(const Pair& pair);
    std::vector<Pair> FindTouching();
    std::vector<Pair> FindOverlapping() const;
    void ReportImpacts();
    void ReportTriggers(std::vector<Pair> nowOverlapping);

    b2World world;
    std::vector<std::unique_ptr<Solid>> solids;
    std::vector<const Solid::Hull*> hulls;
    std::vector<Pair> touching;
    std::vector<Pair> overlapping;
    std::vector<Impact> impacts;
};

}  // namespace VeskGame

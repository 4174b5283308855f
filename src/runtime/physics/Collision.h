#pragma once

#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

class Collider;

struct ContactPoint {
    Vec2 point;
    /// Away from the other collider.
    Vec2 normal;
    /// What the solver applied here during the step.
    float normalImpulse;
};

/// The first touch of two colliders, as one of them sees it.
struct Collision {
    Collider& other;
    std::vector<ContactPoint> contacts;
};

}  // namespace VeskGame

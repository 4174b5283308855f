#pragma once

#include <optional>
#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

class Collider;

struct RayHit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;
};

/// The simulation of every live `Body` and `Collider`, in world units.
namespace Physics {

inline constexpr float Gravity = 9.81f;
inline constexpr int StepsPerSecond = 60;
inline constexpr float StepSeconds = 1.0f / StepsPerSecond;

/// The colliders that cover a point, triggers too, the oldest first.
std::vector<Collider*> CollidersAt(Vec2 point);
/// The first solid collider on a line, as the last step left it. A line that starts inside one hits it there.
std::optional<RayHit> RayCast(Vec2 from, Vec2 to);

/// The frame loop's step: runs the fixed steps that are due, each followed by its contact events.
void Advance(float seconds);
int StepsThisFrame();
/// True while a body that can move is awake.
bool IsMoving();
/// How much of the next step's time has passed, from 0 to 1.
float StepShare();

}  // namespace Physics
}  // namespace VeskGame

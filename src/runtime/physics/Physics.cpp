/*
 * Turns uneven frame times into fixed steps of the app's one `Simulation`, and passes queries on
 * to it. Time short of a whole step stays in the clock for later frames.
 */
#include "runtime/physics/Physics.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"
#include "runtime/physics/Simulation.h"

namespace VeskGame::Physics {
namespace {

// Frame times that add up to a step but for their rounding must not put that step off.
constexpr double RoundingAllowance = 1e-3;

struct StepClock {
    double stepsOwed = 0;
    int stepsThisFrame = 0;
};

}  // namespace

std::vector<Collider*> CollidersAt(Vec2 point) {
    auto& simulation = AppLocal<Simulation>();
    // Without this, objects moved since the last step would be tested at their old place.
    simulation.FollowStage();
    return simulation.CollidersAt(point);
}

std::optional<RayHit> RayCast(Vec2 from, Vec2 to) {
    return AppLocal<Simulation>().RayCast(from, to);
}

void Advance(float seconds) {
    auto& clock = AppLocal<StepClock>();
    clock.stepsOwed += static_cast<double>(seconds) * StepsPerSecond;
    clock.stepsThisFrame = static_cast<int>(clock.stepsOwed + RoundingAllowance);
    // May go slightly below zero: 0.9995 owed runs one step and leaves -0.0005, which `StepShare`
    // clamps to 0.
    clock.stepsOwed -= clock.stepsThisFrame;
    for (int step = 0; step < clock.stepsThisFrame; ++step) {
        AppLocal<Simulation>().Step();
    }
}

int StepsThisFrame() {
    return AppLocal<StepClock>().stepsThisFrame;
}

bool IsMoving() {
    return AppLocal<Simulation>().IsMoving();
}

float StepShare() {
    return static_cast<float>(std::clamp(AppLocal<StepClock>().stepsOwed, 0.0, 1.0));
}

}  // namespace VeskGame::Physics

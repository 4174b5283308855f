#include "runtime/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace VeskGame {
namespace {

/// Pulls back by a tenth of the way.
float PullBack(float time) {
    constexpr float Strength = 1.70158f;
    return time * time * (time + Strength * (time - 1));
}

/// A fall and three hops, each half as long and a quarter as high as the one before.
float Bounce(float time) {
    constexpr float FallsInAll = 2.75f;
    float fromApex = time * FallsInAll;
    float halfHop = 1;
    while (fromApex > halfHop && halfHop > 0.125f) {
        fromApex -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + fromApex * fromApex;
}

}  // namespace

float Ease(Easing easing, float time) {
    switch (easing) {
        case Easing::Linear:
            break;
        case Easing::In:
            return time * time;
        case Easing::Out:
            return time * (2 - time);
        case Easing::InOut:
            return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
        case Easing::InBack:
            return PullBack(time);
        case Easing::OutBack:
            return 1 - PullBack(1 - time);
        case Easing::OutBounce:
            return Bounce(time);
    }
    return time;
}

}  // namespace VeskGame

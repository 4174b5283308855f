/*
 * Keeps the clock of the running application, which StartFrame advances and the other functions
 * read; a new scale shows in Delta from the next StartFrame on.
 */
#include "runtime/scene/Time.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"

namespace VeskGame::Time {
namespace {

struct FrameTime {
    float scale = 1;
    float unscaledDelta = 0;
    float delta = 0;
    double sinceStart = 0;
    std::int64_t frameCount = 0;
};

}  // namespace

float Delta() {
    return AppLocal<FrameTime>().delta;
}

float UnscaledDelta() {
    return AppLocal<FrameTime>().unscaledDelta;
}

double SinceStart() {
    return AppLocal<FrameTime>().sinceStart;
}

std::int64_t FrameCount() {
    return AppLocal<FrameTime>().frameCount;
}

float Scale() {
    return AppLocal<FrameTime>().scale;
}

void SetScale(float scale) {
    AppLocal<FrameTime>().scale = std::max(scale, 0.0f);
}

void StartFrame(float seconds) {
    auto& time = AppLocal<FrameTime>();
    // With a scale of 0.5, a stall of 0.3 seconds counts as 0.1 unscaled and 0.05 scaled; a
    // negative time counts as 0.
    time.unscaledDelta = std::clamp(seconds, 0.0f, MaxDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.sinceStart += time.delta;
    ++time.frameCount;
}

}  // namespace VeskGame::Time

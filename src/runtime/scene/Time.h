#pragma once

#include <cstdint>

/// The time of the frame loop, in seconds.
namespace VeskGame::Time {

/// The longest that a frame counts, so that a stall is no jump.
inline constexpr float MaxDelta = 0.1f;

/// The present frame's time, multiplied by the time scale.
float Delta();
float UnscaledDelta();
/// The sum of every frame's `Delta`.
double SinceStart();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

void StartFrame(float seconds);

}  // namespace VeskGame::Time

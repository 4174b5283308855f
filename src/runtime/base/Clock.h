#pragma once

#include <chrono>
#include <cstdint>

/// The device's calendar clock.
namespace VeskGame::Clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// Whole seconds since 1970-01-01 UTC.
std::int64_t UnixSeconds();
/// Holds the clock at that moment until it is set again or the application ends.
void Set(TimePoint now);

}  // namespace VeskGame::Clock

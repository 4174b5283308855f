/*
 * Gives the system time unless Set has stored a moment in application state, which ends with the
 * run.
 */
#include "runtime/base/Clock.h"

#include <optional>

#include "runtime/base/AppLocal.h"

namespace VeskGame::Clock {
namespace {

// A type of its own, because AppLocal keeps one object per type.
struct HeldTime : std::optional<TimePoint> {};

}  // namespace

TimePoint Now() {
    return AppLocal<HeldTime>().value_or(std::chrono::system_clock::now());
}

std::int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void Set(TimePoint now) {
    AppLocal<HeldTime>().emplace(now);
}

}  // namespace VeskGame::Clock

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VeskGame {

/// The nearest number that an `int` can hold.
constexpr int Saturated(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// Adds, stopping at the limits of `int` where plain addition would wrap.
constexpr void AddSaturating(int& total, std::int64_t amount) {
    total = Saturated(total + amount);
}

}  // namespace VeskGame

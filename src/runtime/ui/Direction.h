#pragma once

namespace VeskGame {

/// The way in which a list runs: to the right, or downwards.
enum class Direction { Horizontal, Vertical };

}  // namespace VeskGame

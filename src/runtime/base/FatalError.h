#pragma once

#include <stdexcept>

namespace VeskGame {

/// A reason why the application cannot go on. Unlike any other exception it passes through the frame loop; the
/// program tells the player its one line and exits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace VeskGame

#pragma once

#include <cstdlib>

#include "runtime/base/Strings.h"

namespace VeskGame {

/// The number in an environment variable that asks a test for a longer or another run, or else the usual one.
inline int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : usual;
}

}  // namespace VeskGame

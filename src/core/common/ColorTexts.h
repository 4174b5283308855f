/*
 * Writes colours as hexadecimal text, one byte for each of red, green and blue.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "runtime/base/Math.h"

namespace VeskGame {
inline namespace GlobalFunctions {

// The cast drops the fraction: 0.5 gives 127.5, so 127, written 7F. Values outside 0 to 1 are
// clamped first.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255);
}

/// "RRGGBB".
inline std::string ToTextColor(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

inline std::string ToRGBHex(Color color) {
    return "#" + ToTextColor(color);
}

}  // namespace GlobalFunctions
}  // namespace VeskGame

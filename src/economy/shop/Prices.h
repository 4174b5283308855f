#pragma once

#include <string>

#include <fmt/format.h>

namespace VeskGame {

/// 799 as "$7.99".
inline std::string PriceText(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

}  // namespace VeskGame

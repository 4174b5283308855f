#pragma once

#include <string>

#include <fmt/format.h>

#include "core/services/ToolLang.h"

namespace VeskGame {

/// 799 as "$7.99": how the stand-in store words its prices, whatever the language.
inline std::string PriceText(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

/// A sum in US cents as the selected language writes dollars: 799 as "$7.99" in English, "7,99 $" in German.
inline std::string DollarsText(int cents) {
    return ToolLang::GetMsg("LANG_Dollars", Localization::Current().Number(cents / 100.0, 2));
}

}  // namespace VeskGame

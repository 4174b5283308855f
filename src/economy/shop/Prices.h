#pragma once

#include <string>

#include "core/services/ToolLang.h"

namespace VeskGame {

/// A sum in US cents as the selected language writes dollars: 799 as "$7.99" in English, "7,99 $" in German.
inline std::string DollarsText(int cents) {
    return ToolLang::GetMsg("LANG_Dollars", Localization::Current().Number(cents / 100.0, 2));
}

}  // namespace VeskGame

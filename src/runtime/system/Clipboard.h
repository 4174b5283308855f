#pragma once

#include <string>

namespace VeskGame {

/// False without a window.
bool CopyToClipboard(const std::string& text);

}  // namespace VeskGame

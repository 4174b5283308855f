#pragma once

#include <string>

namespace VeskGame {

/// Makes every "INSERT", "UPDATE" or "DELETE" on a table of the save fail with the error "refused", until the game
/// starts again.
void RefuseEvery(const std::string& operation, const std::string& table);

}  // namespace VeskGame

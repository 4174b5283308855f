#pragma once

#include <string>

namespace VeskGame {

/// Makes every "INSERT", "UPDATE" or "DELETE" on a table fail with the error "refused", until the game starts again.
/// The table is looked for in the save, the level progress and, once the editor has opened it, the editor's levels.
void RefuseEvery(const std::string& operation, const std::string& table);

}  // namespace VeskGame

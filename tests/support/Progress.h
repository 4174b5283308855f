#pragma once

#include <string>
#include <vector>

#include "core/common/TableConsts.h"

namespace VeskGame {

/// Saves a chapter's first levels as passed with those stars and the designer's solution, and unlocks the next.
void PassLevels(const std::vector<int>& stars, const std::string& chapterId = TableConsts::DefaultChapterIdNormal);

}  // namespace VeskGame

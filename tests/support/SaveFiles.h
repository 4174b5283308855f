#pragma once

#include "runtime/base/Files.h"

namespace VeskGame {

/// Removes every set of copies of the saves in the data folder, whole or not.
void RemoveCopies(const Path& dataFolder);

/// Leaves beside the present general save one of an earlier version, made from it: it holds its levels itself, as
/// saves before the split did, and played far longer, so that a repair takes it.
void LeaveOlderSaveThatPlayedLonger(const Path& dataFolder);

}  // namespace VeskGame

#pragma once

#include <string>
#include <vector>

#include "runtime/base/Files.h"

namespace VeskGame {

/// The bytes of a save with one byte flipped in the first page of a table or index, or in a page that far beyond it.
std::string WithPageDamaged(const Path& save, const std::string& name, int pagesOn = 0);
/// The bytes of a save, once for each of its pages with one byte of that page flipped.
std::vector<std::string> WithEachPageDamaged(const Path& save);

}  // namespace VeskGame

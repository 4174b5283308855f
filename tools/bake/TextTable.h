#pragma once

#include <vector>

#include "core/data/tables/ClientROTableLang.h"
#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// The rows of the language table, from the YAML files in one folder for each language column. English decides which
/// keys there are, and stands in for a missing translation. Throws `DataError` on a faulty file.
std::vector<ClientROTableLang> ReadTextTable(const Path& textsFolder);

}  // namespace VeskGame::Bake

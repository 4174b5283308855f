#pragma once

#include "bake/Bakery.h"

namespace VeskGame::Bake {

/// The YAML files that the game reads as they are written.
void AddCopyJobs(Bakery& bakery);

}  // namespace VeskGame::Bake

#pragma once

#include "bake/Bakery.h"

namespace VeskGame::Bake {

/// The keyed templates of the four databases, from the tables, the texts and the levels.
void AddTableJobs(Bakery& bakery);

}  // namespace VeskGame::Bake

#pragma once

#include "bake/Bakery.h"

namespace VeskGame::Bake {

/// What the stand-in server hands out: its pages as they are written, and a GIF of each sheet, a frame to a symbol.
void AddServerJobs(Bakery& bakery);

}  // namespace VeskGame::Bake

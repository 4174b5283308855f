#pragma once

#include "bake/Bakery.h"

namespace VeskGame::Bake {

/// Each SVG sheet becomes the pages of an atlas, at four sizes, and an index of tab-separated lines:
/// `page <stem> <width> <height> <density> <levels>`, whose files are `<stem>.<level>.png`, and after it that page's
/// `image <name> <x> <y> <width> <height> <slice left> <top> <right> <bottom>`.
void AddArtJobs(Bakery& bakery);

}  // namespace VeskGame::Bake

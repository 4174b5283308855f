#pragma once

#include "bake/Bakery.h"

namespace VeskGame::Bake {

/// The recipes of content/sounds as OGG files, with the index of groups that the audio manager reads.
void AddSoundJobs(Bakery& bakery);

}  // namespace VeskGame::Bake

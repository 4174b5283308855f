#pragma once

#include "bake/Waveform.h"
#include "runtime/base/DataNode.h"

namespace VeskGame::Bake {

/// One syllable from a small throat, which glides evenly through the recipe's vowels and pitches.
Waveform SingSyllable(const DataNode& recipe);

}  // namespace VeskGame::Bake

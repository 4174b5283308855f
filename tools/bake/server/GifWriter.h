#pragma once

#include <span>
#include <string>

#include "bake/art/Bitmap.h"

namespace VeskGame::Bake {

/// An endlessly looping GIF of opaque frames of one size, in the 256 colours that suit them best.
std::string WriteGif(std::span<const Bitmap> frames, int hundredthsPerFrame);

}  // namespace VeskGame::Bake

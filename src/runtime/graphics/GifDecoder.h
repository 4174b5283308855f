#pragma once

#include <string_view>
#include <vector>

#include "runtime/graphics/Image.h"

namespace VeskGame {

/// One whole picture of an animated GIF.
struct GifFrame {
    Pixels pixels;
    float seconds = 0;
};

/// The frames of a GIF; none when it is damaged, cut off or too large. Any bytes are safe to give it, which is not so
/// for SDL_image 2.6: its decoder overruns a buffer on damaged data.
std::vector<GifFrame> DecodeGif(std::string_view bytes);

}  // namespace VeskGame

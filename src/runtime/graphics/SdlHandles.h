/*
 * Gives SDL objects and strings unique owners that free them with the SDL call for their type, and
 * lends pixels to SDL as a surface without copying them.
 */
#pragma once

// Private to the runtime.

#include <memory>

#include <SDL.h>

#include "runtime/graphics/Image.h"

namespace VeskGame {

struct SdlRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlRelease>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlRelease>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlRelease>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlRelease>;
using SdlText = std::unique_ptr<char, SdlRelease>;

/// A surface for reading the pixels, which must outlive it.
inline SdlSurface SurfaceOver(const Pixels& pixels) {
    // The surface only borrows the buffer and does not free it. The const_cast is there for SDL's
    // signature: drawing into the surface would change pixels that the caller holds as const.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                         pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace VeskGame

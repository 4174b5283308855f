/*
 * Asks SDL for its video subsystem first, since the clipboard needs it.
 */
#include "runtime/system/Clipboard.h"

#include <SDL.h>

namespace VeskGame {

bool CopyToClipboard(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace VeskGame

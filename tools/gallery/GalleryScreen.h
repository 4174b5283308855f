#pragma once

#include <map>
#include <string>

#include "support/Harness.h"

namespace VeskGame {

/// Boots the game and brings one screen into a telling state.
using GalleryScreen = void (*)(Harness& game);

/// Every screen by its name.
inline std::map<std::string, GalleryScreen>& GalleryScreens() {
    static std::map<std::string, GalleryScreen> screens;
    return screens;
}

}  // namespace VeskGame

/// Begins the function of a screen, in which the harness is `game`.
#define GALLERY_SCREEN(Name)                                                                                   \
    static void Show##Name(::VeskGame::Harness& game);                                                         \
    [[maybe_unused]] static const bool is##Name##Listed = GalleryScreens().emplace(#Name, &Show##Name).second; \
    static void Show##Name(::VeskGame::Harness& game)

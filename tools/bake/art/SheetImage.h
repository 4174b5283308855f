#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

namespace VeskGame::Bake {

/// What a sheet says about one of its symbols.
struct SheetImage {
    std::string name;
    std::string symbolId;
    /// Baked pixels to a canvas pixel.
    float density = 1;
    glm::ivec2 pixels{};
    /// The borders that do not stretch, in canvas pixels: left, top, right, bottom.
    std::array<float, 4> slice{};
};

}  // namespace VeskGame::Bake

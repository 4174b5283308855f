#pragma once

#include <vector>

#include "bake/art/SheetImage.h"

namespace VeskGame::Bake {

/// Where images of one density lie on one texture.
struct AtlasPage {
    /// The full size and three halvings.
    static constexpr int Levels = 4;
    /// One pixel of the smallest level. Cells are aligned to it too, so no level mixes two images.
    static constexpr int Padding = 1 << (Levels - 1);
    /// Only an image that is larger by itself gets a larger page.
    static constexpr int MaxSide = 1024;

    struct Placement {
        SheetImage image;
        /// The top left of the image itself, inside its padding.
        glm::ivec2 corner;
    };

    static std::vector<AtlasPage> Pack(std::vector<SheetImage> images);
    /// The room that an image takes, with its padding.
    static glm::ivec2 CellSize(const SheetImage& image);

    float density = 1;
    glm::ivec2 size{};
    std::vector<Placement> placements;
};

}  // namespace VeskGame::Bake

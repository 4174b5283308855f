#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace VeskGame::Bake {

/// Pixels as Cairo draws them: 0xAARRGGBB with premultiplied alpha, from the top left.
class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size);

    std::uint32_t& At(int x, int y) { return pixels[y * size.x + x]; }
    std::uint32_t At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Puts the image `padding` inside the cell, and repeats its edge pixels over the rest of the cell.
    void PasteExtruded(const Bitmap& image, glm::ivec2 cellCorner, glm::ivec2 cellSize, int padding);
    Bitmap Halved() const;
    /// With straight alpha. A clear pixel takes the colour of its neighbours, so that filtering draws no dark fringe.
    std::string ToPng() const;

    glm::ivec2 size;

private:
    std::uint32_t MostOpaqueAround(int x, int y) const;

    std::vector<std::uint32_t> pixels;
};

}  // namespace VeskGame::Bake

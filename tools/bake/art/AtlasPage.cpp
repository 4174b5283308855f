/*
 * Packs images onto texture pages, tallest first, each at the highest free place. Pack makes one
 * page at a time: FillTightly tries several widths, keeps the best attempt, and passes the images
 * that found no room on to the next page. Each page holds images of one density, that of the first
 * image still waiting.
 */
#include "bake/art/AtlasPage.h"

#include <algorithm>
#include <optional>

#include <glm/common.hpp>

namespace VeskGame::Bake {
namespace {

constexpr int Grid = AtlasPage::Padding;
constexpr int WidthStep = 64;

/// How far down a page is filled, for each column of the grid.
class Skyline {
public:
    explicit Skyline(int width) : depths(width / Grid) {}

    /// Takes the highest free place for the cell, if there is one.
    std::optional<glm::ivec2> Take(glm::ivec2 cell) {
        const int columns = cell.x / Grid;
        std::optional<glm::ivec2> best;
        // A cell wider than the page never enters this loop, and so gets no place.
        for (int first = 0; first + columns <= std::ssize(depths); ++first) {
            // The cell rests on the deepest column beneath it: over depths of 16 and 40 it starts
            // at 40, and the gap over the first is lost for good. The strict comparison below
            // keeps the leftmost of equal places.
            const int top = *std::max_element(depths.begin() + first, depths.begin() + first + columns);
            if (top + cell.y <= AtlasPage::MaxSide && (!best || top < best->y)) {
                best = {first * Grid, top};
            }
        }
        if (best) {
            std::fill_n(depths.begin() + best->x / Grid, columns, best->y + cell.y);
        }
        return best;
    }

private:
    std::vector<int> depths;
};

struct Attempt {
    AtlasPage page;
    std::vector<SheetImage> leftOver;
};

/// Fills a page of at most that width with the images that have the first one's density.
Attempt Fill(const std::vector<SheetImage>& images, int width) {
    Attempt attempt{{.density = images.front().density}};
    Skyline skyline(width);
    for (const SheetImage& image : images) {
        const glm::ivec2 cell = AtlasPage::CellSize(image);
        if (const auto place = image.density == attempt.page.density ? skyline.Take(cell) : std::nullopt) {
            attempt.page.placements.push_back({image, *place + AtlasPage::Padding});
            // The page grows only as far as its cells reach, so it can end up narrower than the
            // width tried.
            attempt.page.size = glm::max(attempt.page.size, *place + cell);
        } else {
            attempt.leftOver.push_back(image);
        }
    }
    return attempt;
}

// The first image fits in every width tried, so each page takes at least one image. The loop in
// Pack relies on that to end.
Attempt FillTightly(const std::vector<SheetImage>& images) {
    const glm::ivec2 firstCell = AtlasPage::CellSize(images.front());
    if (std::max(firstCell.x, firstCell.y) > AtlasPage::MaxSide) {
        const AtlasPage::Placement alone{images.front(), glm::ivec2(AtlasPage::Padding)};
        return {{alone.image.density, firstCell, {alone}}, {images.begin() + 1, images.end()}};
    }
    // Pairs compare their first part first: fewer images left over wins, and the area only settles
    // a tie. A narrow page thus cannot win by leaving images out.
    const auto cost = [](const Attempt& attempt) {
        return std::pair(attempt.leftOver.size(), attempt.page.size.x * attempt.page.size.y);
    };
    Attempt best = Fill(images, AtlasPage::MaxSide);
    for (int width = AtlasPage::MaxSide - WidthStep; width >= firstCell.x; width -= WidthStep) {
        if (Attempt narrower = Fill(images, width); cost(narrower) < cost(best)) {
            best = std::move(narrower);
        }
    }
    return best;
}

}  // namespace

std::vector<AtlasPage> AtlasPage::Pack(std::vector<SheetImage> images) {
    // The stable sort keeps images of equal height in their given order, so the same input gives
    // the same pages.
    std::ranges::stable_sort(images, std::greater(), [](const SheetImage& image) { return image.pixels.y; });
    std::vector<AtlasPage> pages;
    while (!images.empty()) {
        Attempt attempt = FillTightly(images);
        pages.push_back(std::move(attempt.page));
        images = std::move(attempt.leftOver);
    }
    return pages;
}

glm::ivec2 AtlasPage::CellSize(const SheetImage& image) {
    // Rounds up to the grid and adds the padding on both sides: 50 pixels become 56, and then 72.
    return (image.pixels + Grid - 1) / Grid * Grid + 2 * Padding;
}

}  // namespace VeskGame::Bake

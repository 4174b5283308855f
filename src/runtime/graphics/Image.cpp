/*
 * Keeps a catalogue of named images, built from the atlas files under the art folder on the first
 * look-up and shared by later ones. Its entries hold only measurements and a page whose loader
 * reads a PNG when called, so a look-up decodes no pixels. Images can also be made from pixels in
 * memory, and both kinds have the same form of page and region.
 */
#include "runtime/graphics/Image.h"

#include <cstring>
#include <unordered_map>

#include <SDL_image.h>

#include "runtime/base/DataNode.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/SdlHandles.h"

namespace VeskGame {
namespace {

using Catalogue = std::unordered_map<std::string, ImagePtr>;

// The loader keeps its own copy of the stem and adds the level: for the stem art/ui, level 1 comes
// from art/ui.1.png.
std::shared_ptr<const Page> PageOnDisk(const Path& stem, float density, int levels) {
    const auto load = [stem](int level) { return Pixels::Load(fmt::format("{}.{}.png", stem.string(), level)); };
    return std::make_shared<const Page>(Page{load, levels, density});
}

/// An atlas lists each page, followed by the images on it.
void ReadAtlas(const Path& file, Catalogue& catalogue) {
    std::shared_ptr<const Page> page;
    Vec2 pageSize{1};
    for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
        const auto cells = Split(line, '\t');
        const auto number = [&](size_t index) { return ParseFloat(cells[index]).value_or(0); };
        // The count of cells is checked first, since number indexes them unchecked; a cell that
        // does not parse counts as 0.
        if (cells.size() == 6 && cells[0] == "page") {
            pageSize = {number(2), number(3)};
            page = PageOnDisk(file.parent_path() / cells[1], number(4), static_cast<int>(number(5)));
        } else if (cells.size() == 10 && cells[0] == "image" && page) {
            const Vec2 corner{number(2), number(3)};
            const Vec2 size{number(4), number(5)};
            // On a 1024 by 512 page of density 2, a 256 by 128 image at (256, 128) covers the
            // shares 0.25 to 0.5 both ways and measures 128 by 64 on the canvas.
            const Rect region{corner / pageSize, (corner + size) / pageSize};
            const Image::Slice slice{number(6), number(7), number(8), number(9)};
            catalogue[cells[1]] =
                std::make_shared<const Image>(Image{cells[1], page, size / page->density, region, slice});
        } else {
            throw FatalError(file.string() + " is damaged; build the game again");
        }
    }
}

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    for (const Path& file : Files::FindAll(Files::AssetFolder() / "art", ".atlas")) {
        ReadAtlas(file, catalogue);
    }
    return catalogue;
}

const Catalogue& TheCatalogue() {
    // A throw while reading leaves the static unset, so the next call reads again; ReadAhead
    // counts on this when it drops the exception.
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

}  // namespace

Pixels Pixels::Load(const Path& path) {
    SdlSurface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves null, which the check below reports like a failed load.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        Log::Error("cannot load {}: {}", path.string(), IMG_GetError());
        return {};
    }
    // Rows of four-byte pixels have no padding.
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {bytes, bytes + static_cast<size_t>(surface->pitch) * surface->h}};
}

bool Pixels::SavePng(const Path& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const SdlSurface surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("cannot write {}: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

// The loader ignores the level, as the page keeps its default of one level, and returns a copy so
// that it can be called again. At the default density of 1, one pixel is one canvas pixel.
ImagePtr Image::FromPixels(Pixels pixels) {
    const Vec2 size(pixels.width, pixels.height);
    auto page = std::make_shared<const Page>(Page{[pixels = std::move(pixels)](int) { return pixels; }});
    return std::make_shared<const Image>(Image{.page = std::move(page), .size = size});
}

namespace Images {

ImagePtr Find(const std::string& name) {
    const Catalogue& catalogue = TheCatalogue();
    const auto found = catalogue.find(name);
    return found == catalogue.end() ? nullptr : found->second;
}

ImagePtr Read(const DataNode& node) {
    ImagePtr image = Find(node.AsText());
    if (!image) {
        node.Fail(fmt::format("unknown sprite '{}'", node.text));
    }
    return image;
}

void ReadAhead() {
    try {
        TheCatalogue();
    } catch (const std::exception&) {
        // A look-up meets it again.
    }
}

const ImagePtr& White() {
    static const ImagePtr white = Image::FromPixels({1, 1, {255, 255, 255, 255}});
    return white;
}

}  // namespace Images

void ReadField(const DataNode& node, Object&, ImagePtr& value) {
    value = Images::Read(node);
}

}  // namespace VeskGame

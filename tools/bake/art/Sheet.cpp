/*
 * Turns the symbols of an SVG sheet into bitmaps through librsvg and Cairo. The constructor checks
 * the references, describes each symbol as an image, and loads one composed document that holds
 * the sheet, the shared definitions and a layer per image. Draw then renders a single layer by its
 * id, so it must be given an image that this sheet described.
 */
#include "bake/art/Sheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/SvgFile.h"

namespace VeskGame::Bake {
namespace {

/// The largest texture that every graphics card takes, less the padding.
constexpr int MaxImageSide = 4080;

// Pairs an object from a C library with the function that frees it. A null pointer is left alone.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over the error and frees it, also when it throws, since the exception copies the message.
// Null means success and does nothing.
void ThrowIfFailed(GError* error) {
    if (const Owned<GError> owned{error, g_error_free}) {
        throw std::runtime_error(owned->message);
    }
}

/// The ids that an element points at.
std::vector<std::string> ReferencesOf(const SvgElement& element) {
    std::vector<std::string> ids;
    // Only a target within the document counts here. The path of a picture has no # in front and
    // is checked elsewhere.
    if (const auto target = element.Attribute("href"); target && target->starts_with('#')) {
        ids.push_back(target->substr(1));
    }
    constexpr std::string_view Opening = "url(#";
    for (const char* name : {"fill", "stroke", "clip-path", "mask", "filter"}) {
        if (const auto value = element.Attribute(name); value && value->starts_with(Opening)) {
            // From url(#shade) this takes the 5 characters between the # and the closing bracket.
            ids.push_back(value->substr(Opening.size(), value->find(')') - Opening.size()));
        }
    }
    return ids;
}

/// The renderer passes over a broken reference in silence, and draws nothing in its place.
void CheckReferences(const SvgElement& sheet, const SvgElement& shared) {
    // Both files share one set because Compose joins them into one document, where an id may stand
    // only once. All ids are gathered before any reference is checked, so an element may point at
    // a later one.
    std::set<std::string> ids;
    for (const SvgElement& root : {shared, sheet}) {
        for (const SvgElement& element : root.Descendants()) {
            if (const auto id = element.Attribute("id"); id && !ids.insert(*id).second) {
                element.Fail(fmt::format("the id \"{}\" is taken, here or in the shared sheet", *id));
            }
        }
    }
    for (const SvgElement& element : sheet.Descendants()) {
        for (const std::string& id : ReferencesOf(element)) {
            if (!ids.contains(id)) {
                element.Fail(fmt::format("nothing has the id \"{}\"", id));
            }
        }
        const Path picture = element.Attribute("href").value_or("");
        // The composed document is loaded under a made-up base path, so a relative path would not
        // lead from the sheet's own folder.
        if (element.Name() == "image" && !(picture.is_absolute() && Files::Exists(picture))) {
            element.Fail(fmt::format("\"{}\" is not the absolute path of a picture", picture.string()));
        }
    }
}

float DensityOf(const SvgElement& element, float otherwise) {
    const auto density = element.Numbers("data-density", 1);
    return density.empty() ? otherwise : density.front();
}

SheetImage Describe(const SvgElement& symbol, const SvgElement& sheet) {
    const auto id = symbol.Attribute("id");
    const auto box = symbol.Numbers("viewBox", 4);
    if (!id || box.empty()) {
        symbol.Fail("a symbol needs an id and a viewBox");
    }
    // A data-name is taken whole, without the folder. Otherwise the folder and the id are joined
    // as they stand, so a folder needs its own separator: icons/ and star give icons/star.
    const std::string name = symbol.Attribute("data-name").value_or(sheet.Attribute("data-folder").value_or("") + *id);
    // The symbol's own density comes first, then the sheet's, then 1.
    const float density = DensityOf(symbol, DensityOf(sheet, 1));
    const glm::vec2 size(box[2], box[3]);
    // A side of 24.3 at density 2 is 48.6 and becomes 49 pixels. A side of 0.4 at density 1 rounds
    // to 0 and is refused below.
    const glm::vec2 pixels(std::round(size.x * density), std::round(size.y * density));
    if (density <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MaxImageSide) {
        symbol.Fail(fmt::format("an image has 1 to {} pixels a side", MaxImageSide));
    }
    std::array<float, 4> slice{};
    std::ranges::copy(symbol.Numbers("data-slice", 4), slice.begin());
    // Slices are in viewBox units, not pixels, and stay zero when none are given. The first and
    // third share the width, the second and fourth the height: 20 and 14 do not fit a width of 32.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > size.x || slice[1] + slice[3] > size.y) {
        symbol.Fail("the slices do not fit the viewBox");
    }
    return {name, *id, density, pixels, slice};
}

// Compose writes this id and Draw looks it up, so both must take it from here.
std::string LayerId(const SheetImage& image) {
    return "layer-of-" + image.symbolId;
}

/// One document with all that the two files define, and a layer for each image that shows it at the top left.
std::string Compose(const SvgElement& sheet, const SvgElement& shared, const std::vector<SheetImage>& images) {
    // Only the children of the two roots are copied, so the namespaces that their markup uses have
    // to be declared on this new root.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)";
    for (const SvgElement& root : {shared, sheet}) {
        for (const SvgElement& child : root.Children()) {
            svg += child.Markup();
        }
    }
    for (const SheetImage& image : images) {
        // The size on the use element stretches the symbol's viewBox to the pixel size. This is
        // where the density takes effect: a box of 24 at density 2 is drawn 48 wide.
        svg += fmt::format(R"(<g id="{}"><use href="#{}" width="{}" height="{}"/></g>)", LayerId(image), image.symbolId,
                           image.pixels.x, image.pixels.y);
    }
    return svg + "</svg>";
}

RsvgHandle* Load(const std::string& svg) {
    using Object = void (*)(gpointer);
    // The stream reads the string in place without a copy, so the string has to stay alive until
    // the load below returns.
    const std::unique_ptr<GInputStream, Object> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    // A document may only show pictures beneath its own folder, and the packaged ones lie anywhere.
    const std::unique_ptr<GFile, Object> base(g_file_new_for_path("/sheet.svg"), g_object_unref);
    // GLib expects the error to be null on the way in. The caller of this function takes over the
    // handle that it returns.
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    ThrowIfFailed(error);
    return handle;
}

}  // namespace

Sheet::Sheet(const Path& source, const Path& shared) : drawing(nullptr, g_object_unref) {
    const SvgFile sheetFile(source);
    const SvgFile sharedFile(shared);
    CheckReferences(sheetFile.Root(), sharedFile.Root());
    for (const SvgElement& child : sheetFile.Root().Children()) {
        // Only symbols directly under the root become images; one nested in a group or in defs
        // does not.
        if (child.Name() == "symbol") {
            images.push_back(Describe(child, sheetFile.Root()));
        }
    }
    // The layers are made from the images, so the list has to be complete before this.
    drawing.reset(Load(Compose(sheetFile.Root(), sharedFile.Root(), images)));
}

Bitmap Sheet::Draw(const SheetImage& image) const {
    Bitmap bitmap(image.pixels);
    // Cairo draws straight into the bitmap's memory, whose rows lie without gaps, hence a stride
    // of 4 bytes per pixel. The bitmap must not be resized or go away while the surface exists.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.At(0, 0)), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.size.x * 4),
        cairo_surface_destroy);
    const Owned<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    // Every translucent or clipped group is drawn on a surface as large as the viewport, so that is kept small.
    const glm::dvec2 size(bitmap.size);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_layer(drawing.get(), context.get(), ("#" + LayerId(image)).c_str(), &viewport, &error);
    ThrowIfFailed(error);
    // Cairo may hold back drawing, so the pixels are complete only after the flush.
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace VeskGame::Bake

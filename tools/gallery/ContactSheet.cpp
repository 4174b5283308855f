/*
 * Draws captioned pictures into a grid and saves it as one PNG through cairo. The first picture
 * sets the shape of all the cells, and DrawCell shrinks or enlarges each picture to fit its own.
 * Cairo objects are held in owning pointers that release them on every way out.
 */
#include "gallery/ContactSheet.h"

#include <memory>

#include <cairo.h>

namespace VeskGame {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int Gap = 10;
constexpr int CaptionHeight = 24;

Surface Open(const Path& file) {
    // On failure cairo returns a surface in an error state, not null, and its size reads as 0.
    return {cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy};
}

Vec2 SizeOf(const Surface& surface) {
    // At least 1 each way, so that the divisions by this size never divide by zero.
    return glm::max(Vec2(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())),
                    1.0f);
}

void DrawCell(cairo_t* cairo, const CaptionedPicture& picture, Vec2 corner, Vec2 cell) {
    cairo_set_source_rgb(cairo, 0.2, 0.15, 0.31);
    cairo_move_to(cairo, corner.x, corner.y + cell.y + CaptionHeight * 0.75);
    cairo_show_text(cairo, picture.caption.c_str());

    const Surface source = Open(picture.file);
    const Vec2 fit = cell / SizeOf(source);
    cairo_save(cairo);
    cairo_translate(cairo, corner.x, corner.y);
    // The smaller factor keeps the proportions: a 400x400 picture in a 200x100 cell is scaled by
    // 0.25 and lies at the left. The restore below undoes this for the next cell.
    cairo_scale(cairo, std::min(fit.x, fit.y), std::min(fit.x, fit.y));
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

}  // namespace

bool WriteContactSheet(const std::vector<CaptionedPicture>& pictures, int columns, int cellWidth, const Path& file) {
    if (pictures.empty()) {
        return false;
    }
    const Vec2 firstSize = SizeOf(Open(pictures.front().file));
    // A first picture of 800x600 with a cellWidth of 200 gives cells of 200x150, cut to whole
    // pixels.
    const glm::ivec2 cell = firstSize * static_cast<float>(cellWidth) / firstSize.x;
    const glm::ivec2 step = cell + glm::ivec2(Gap, Gap + CaptionHeight);
    const int count = static_cast<int>(pictures.size());
    // The row count rounds up, so five pictures in three columns take two rows. Each step includes
    // a gap, and the last Gap closes the right and bottom edges. The number of columns must be at
    // least 1.
    const glm::ivec2 size = step * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) + Gap;

    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y), &cairo_surface_destroy);
    const Context cairo(cairo_create(sheet.get()), &cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    cairo_paint(cairo.get());
    cairo_select_font_face(cairo.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo.get(), CaptionHeight * 0.6);
    for (int index = 0; index < count; ++index) {
        DrawCell(cairo.get(), pictures[index], step * glm::ivec2(index % columns, index / columns) + Gap, cell);
    }
    return cairo_surface_write_to_png(sheet.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace VeskGame

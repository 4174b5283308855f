#include "runtime/graphics/TextBlock.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "runtime/base/AppLocal.h"

namespace VeskGame {
namespace {

constexpr float SmallestFontSize = 20;
constexpr float ShrinkStep = 0.95f;
constexpr float LargestTextureSide = 4096;
/// As shares of the font size: from one baseline to the next, and from the middle of a line down to its baseline.
constexpr float LinePitch = 1.32f;
constexpr float BaselineDrop = 0.37f;

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// The same Han character is drawn differently in each of these languages.
std::string FontFamilies(const std::string& languageTag) {
    const char* han = languageTag == "ja" ? "JP" : languageTag == "ko" ? "KR" : languageTag == "zh-tw" ? "TC" : "SC";
    return std::string("Comfortaa,Noto Sans,Noto Sans Thai,Noto Sans CJK ") + han;
}

/// Han, kana and hangul are bold enough as they are, and clot when they are thickened.
bool HasDenseScript(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        if (g_unichar_iswide(g_utf8_get_char(text))) {
            return true;
        }
    }
    return false;
}

Owned<PangoLayout, g_object_unref> MakeLayout(const std::string& text, const std::string& languageTag) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Without hinting a text breaks into the same lines at every scale of the screen.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(languageTag.c_str()));

    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size())));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return layout;
}

void SetFont(PangoLayout* layout, const std::string& languageTag, float size) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FontFamilies(languageTag).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), pango_units_from_double(size));
    pango_layout_set_font_description(layout, font.get());
}

float Length(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return Length(logical.width);
}

/// Fills the present path, grown by `reach` on every side.
void Paint(cairo_t* cairo, Color color, float reach) {
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    cairo_set_line_width(cairo, 2 * reach);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
}

/// Clear pixels take the colour of the edge, since filtering blends them in.
Pixels WithStraightOpacity(cairo_surface_t* surface, Color edge) {
    cairo_surface_flush(surface);
    Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    const std::uint8_t clear[]{static_cast<std::uint8_t>(edge.r * 255), static_cast<std::uint8_t>(edge.g * 255),
                               static_cast<std::uint8_t>(edge.b * 255)};
    const unsigned char* source = cairo_image_surface_get_data(surface);
    std::uint8_t* target = pixels.rgba.data();
    for (const std::uint8_t* end = target + pixels.rgba.size(); target != end; source += 4, target += 4) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, source, sizeof argb);
        const std::uint32_t opacity = argb >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            target[channel] = opacity == 0 ? clear[channel] : (argb >> (16 - 8 * channel) & 0xFF) * 255 / opacity;
        }
        target[3] = opacity;
    }
    return pixels;
}

struct BlockCache {
    std::unordered_multimap<std::string, std::weak_ptr<TextBlock>> byText;
    size_t sizeAfterSweep = 0;
};

}  // namespace

struct TextBlock::Lines {
    PangoLayoutLine* operator[](int index) const { return pango_layout_get_line_readonly(layout.get(), index); }

    Owned<PangoLayout, g_object_unref> layout;
};

std::shared_ptr<TextBlock> TextBlock::Of(const Request& request) {
    auto& cache = AppLocal<BlockCache>();
    const auto sameText = cache.byText.equal_range(request.text);
    for (auto entry = sameText.first; entry != sameText.second; ++entry) {
        if (auto block = entry->second.lock(); block && block->request == request) {
            return block;
        }
    }
    if (cache.byText.size() > 2 * cache.sizeAfterSweep) {
        std::erase_if(cache.byText, [](const auto& entry) { return entry.second.expired(); });
        cache.sizeAfterSweep = cache.byText.size();
    }
    auto block = std::make_shared<TextBlock>(request);
    cache.byText.emplace(request.text, block);
    return block;
}

TextBlock::TextBlock(Request wanted) : request(std::move(wanted)), lines(std::make_unique<Lines>()) {
    lines->layout = MakeLayout(request.text, request.languageTag);
    for (float trialSize = request.style.size; !FitsAt(trialSize);) {
        if (trialSize <= SmallestFontSize) {
            CutShort();
            break;
        }
        trialSize = std::max(std::floor(trialSize * ShrinkStep), SmallestFontSize);
    }
}

TextBlock::~TextBlock() = default;

bool TextBlock::FitsAt(float trialSize) {
    PangoLayout* layout = lines->layout.get();
    const float outlines = 2 * request.style.outline * trialSize;
    fontSize = trialSize;
    SetFont(layout, request.languageTag, fontSize);
    if (request.box.x > 0 && (request.style.wraps || overflows)) {
        pango_layout_set_width(layout, pango_units_from_double(std::max(request.box.x - outlines, 1.0f)));
    }

    lineCount = pango_layout_get_line_count(layout);
    if (overflows && request.box.y > 0) {
        lineCount = std::min(lineCount, 1 + std::max(0, static_cast<int>((request.box.y / fontSize - 1) / LinePitch)));
    }
    size = {0, fontSize * (1 + LinePitch * static_cast<float>(lineCount - 1))};
    for (int line = 0; line < lineCount; ++line) {
        size.x = std::max(size.x, WidthOf((*lines)[line]) + outlines);
    }
    const auto fits = [](float length, float limit) { return limit <= 0 || length <= limit + 0.5f; };
    return fits(size.x, request.box.x) && fits(size.y, request.box.y);
}

void TextBlock::CutShort() {
    overflows = true;
    pango_layout_set_wrap(lines->layout.get(), PANGO_WRAP_WORD_CHAR);
    FitsAt(fontSize);
    pango_layout_set_height(lines->layout.get(), request.style.wraps ? -lineCount : -1);
    pango_layout_set_ellipsize(lines->layout.get(), PANGO_ELLIPSIZE_END);
    FitsAt(fontSize);
}

bool TextBlock::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(lines->layout.get()) > 0;
}

float TextBlock::CaretX(size_t byteIndex) const {
    int x = 0;
    pango_layout_line_index_to_x((*lines)[0], static_cast<int>(byteIndex), false, &x);
    return LineOrigin(0).x + Length(x);
}

size_t TextBlock::ByteIndexAt(float x) const {
    int index = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index((*lines)[0], pango_units_from_double(x - LineOrigin(0).x), &index, &charactersAfter);
    const char* text = pango_layout_get_text(lines->layout.get());
    return g_utf8_offset_to_pointer(text + index, charactersAfter) - text;
}

// Lines are placed here and not by Pango, so that a letter from a taller fallback font moves no baseline.
Vec2 TextBlock::LineOrigin(int line) const {
    const float outline = request.style.outline * fontSize;
    const float slack = size.x - 2 * outline - WidthOf((*lines)[line]);
    return {-size.x / 2 + outline + slack * request.alignment,
            size.y / 2 - fontSize * (0.5f + BaselineDrop + LinePitch * static_cast<float>(line))};
}

Rect TextBlock::InkBounds() const {
    Rect bounds = Rect::Nothing();
    for (int line = 0; line < lineCount; ++line) {
        PangoRectangle ink;
        pango_layout_line_get_extents((*lines)[line], &ink, nullptr);
        const Vec2 topLeft = LineOrigin(line) + Vec2(Length(ink.x), -Length(ink.y));
        bounds = bounds.Joined({topLeft - Vec2(0, Length(ink.height)), topLeft + Vec2(Length(ink.width), 0)});
    }
    const TextStyle& style = request.style;
    const float reach = (std::max(style.outline, style.weight) + style.drop) * fontSize;
    return {bounds.min - reach, bounds.max + reach};
}

std::shared_ptr<const TextBlock::Picture> TextBlock::PictureAt(float density) {
    const Rect ink = InkBounds();
    density = std::min(density, (LargestTextureSide - 4) / std::max({ink.Size().x, ink.Size().y, 1.0f}));
    if (auto last = lastPicture.lock(); last && last->image.page->density == density) {
        return last;
    }
    const Rect where{glm::floor(ink.min * density - 1.0f) / density, glm::ceil(ink.max * density + 1.0f) / density};
    const auto load = [block = shared_from_this(), where, density](int) { return block->Rasterise(where, density); };
    const Image image{.page = std::make_shared<Page>(Page{load, 1, density}), .size = where.Size()};
    auto picture = std::make_shared<const Picture>(Picture{image, where});
    lastPicture = picture;
    return picture;
}

Pixels TextBlock::Rasterise(const Rect& where, float density) const {
    const glm::ivec2 pixelCount = glm::round(where.Size() * density);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelCount.x, pixelCount.y));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), density, density);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);

    const auto paintLines = [&](Color color, float reach, float drop) {
        for (int line = 0; line < lineCount; ++line) {
            const Vec2 origin = LineOrigin(line);
            cairo_move_to(cairo.get(), origin.x - where.min.x, where.max.y - origin.y + drop * fontSize);
            pango_cairo_layout_line_path(cairo.get(), (*lines)[line]);
        }
        Paint(cairo.get(), color, reach * fontSize);
    };
    const TextStyle& style = request.style;
    if (style.outline > 0) {
        paintLines(style.outlineColor, style.outline, style.drop);
        paintLines(style.outlineColor, style.outline, 0);
    }
    paintLines(style.color, HasDenseScript(pango_layout_get_text(lines->layout.get())) ? 0 : style.weight, 0);
    return WithStraightOpacity(surface.get(), style.outline > 0 ? style.outlineColor : style.color);
}

}  // namespace VeskGame

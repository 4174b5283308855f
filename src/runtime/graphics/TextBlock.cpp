/*
 * Lays out text with Pango, fits it into a box and paints it with Cairo. TextBlock::Of shares
 * blocks between equal requests. The constructor makes a layout, binds the places where no line
 * may break, and shrinks the font until FitsAt agrees, or else has CutShort end the text with an
 * ellipsis. FitsAt leaves fontSize, lineCount and size behind, which the methods for carets, lines
 * and ink then read. PictureAt returns an image whose page calls Rasterise when loaded. Block
 * coordinates count up from the centre, while Pango and Cairo count down.
 */
#include "runtime/graphics/TextBlock.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/SharedLibrary.h"

namespace VeskGame {
namespace {

constexpr float SmallestFontSize = 20;
constexpr float ShrinkStep = 0.95f;
constexpr float LargestTextureSide = 4096;
/// As shares of the font size: from one baseline to the next, and from the middle of a line down to its baseline.
constexpr float LinePitch = 1.32f;
constexpr float BaselineDrop = 0.37f;

/// Pango, and the Cairo and GLib beneath it, opened when the first text is laid out.
struct PangoLibrary {
    // Declared first, because members are initialised in order and each binding below takes it as
    // an argument.
    SharedLibrary library{"libpangocairo-1.0.so.0"};
    LATE_BOUND(library, g_object_unref);
    LATE_BOUND(library, g_free);
    LATE_BOUND(library, g_utf8_make_valid);
    LATE_BOUND(library, g_utf8_find_next_char);
    LATE_BOUND(library, g_utf8_get_char);
    LATE_BOUND(library, g_unichar_get_script);
    LATE_BOUND(library, g_utf8_offset_to_pointer);
    LATE_BOUND(library, g_unichar_type);
    LATE_BOUND(library, g_unichar_isdigit);
    LATE_BOUND(library, g_unichar_isalnum);
    LATE_BOUND(library, g_unichar_ismark);
    LATE_BOUND(library, g_unichar_isspace);
    LATE_BOUND(library, g_unichar_tolower);
    LATE_BOUND(library, g_utf8_pointer_to_offset);
    LATE_BOUND(library, pango_cairo_font_map_get_default);
    LATE_BOUND(library, pango_font_map_create_context);
    LATE_BOUND(library, pango_cairo_context_set_font_options);
    LATE_BOUND(library, pango_context_set_round_glyph_positions);
    LATE_BOUND(library, pango_context_set_language);
    LATE_BOUND(library, pango_language_from_string);
    LATE_BOUND(library, pango_layout_new);
    LATE_BOUND(library, pango_layout_set_text);
    LATE_BOUND(library, pango_layout_get_text);
    LATE_BOUND(library, pango_layout_set_attributes);
    LATE_BOUND(library, pango_layout_get_attributes);
    LATE_BOUND(library, pango_layout_get_log_attrs_readonly);
    LATE_BOUND(library, pango_attr_list_new);
    LATE_BOUND(library, pango_attr_list_ref);
    LATE_BOUND(library, pango_attr_list_copy);
    LATE_BOUND(library, pango_attr_list_unref);
    LATE_BOUND(library, pango_attr_list_insert);
    LATE_BOUND(library, pango_attr_allow_breaks_new);
    LATE_BOUND(library, pango_font_description_new);
    LATE_BOUND(library, pango_font_description_free);
    LATE_BOUND(library, pango_font_description_set_family);
    LATE_BOUND(library, pango_font_description_set_weight);
    LATE_BOUND(library, pango_font_description_set_absolute_size);
    LATE_BOUND(library, pango_units_from_double);
    LATE_BOUND(library, pango_layout_set_font_description);
    LATE_BOUND(library, pango_layout_set_width);
    LATE_BOUND(library, pango_layout_set_height);
    LATE_BOUND(library, pango_layout_set_wrap);
    LATE_BOUND(library, pango_layout_set_ellipsize);
    LATE_BOUND(library, pango_layout_get_line_count);
    LATE_BOUND(library, pango_layout_get_line_readonly);
    LATE_BOUND(library, pango_layout_line_get_extents);
    LATE_BOUND(library, pango_layout_line_index_to_x);
    LATE_BOUND(library, pango_layout_line_x_to_index);
    LATE_BOUND(library, pango_layout_get_unknown_glyphs_count);
    LATE_BOUND(library, pango_cairo_glyph_string_path);
    LATE_BOUND(library, pango_cairo_show_glyph_string);
    LATE_BOUND(library, pango_glyph_string_get_width);
    LATE_BOUND(library, pango_font_get_hb_font);
    LATE_BOUND(library, hb_font_get_face);
    LATE_BOUND(library, hb_ot_color_has_png);
    LATE_BOUND(library, hb_ot_color_has_layers);
    LATE_BOUND(library, hb_ot_color_has_svg);
    LATE_BOUND(library, cairo_get_current_point);
    LATE_BOUND(library, cairo_font_options_create);
    LATE_BOUND(library, cairo_font_options_destroy);
    LATE_BOUND(library, cairo_font_options_set_hint_style);
    LATE_BOUND(library, cairo_font_options_set_hint_metrics);
    LATE_BOUND(library, cairo_image_surface_create);
    LATE_BOUND(library, cairo_image_surface_get_width);
    LATE_BOUND(library, cairo_image_surface_get_height);
    LATE_BOUND(library, cairo_image_surface_get_data);
    LATE_BOUND(library, cairo_surface_flush);
    LATE_BOUND(library, cairo_surface_destroy);
    LATE_BOUND(library, cairo_create);
    LATE_BOUND(library, cairo_destroy);
    LATE_BOUND(library, cairo_scale);
    LATE_BOUND(library, cairo_set_line_join);
    LATE_BOUND(library, cairo_move_to);
    LATE_BOUND(library, cairo_set_source_rgb);
    LATE_BOUND(library, cairo_set_line_width);
    LATE_BOUND(library, cairo_stroke_preserve);
    LATE_BOUND(library, cairo_fill);
};

// The library is opened in the first call and then shared. The test runs in each call, so without
// a complete library every use throws here and none reaches an unbound function.
const PangoLibrary& Pango() {
    static const PangoLibrary pango;
    if (!pango.library.IsComplete()) {
        throw FatalError(fmt::format("no text can be drawn: {}", pango.library.Fault()));
    }
    return pango;
}

// A deleter that finds its function through a member of PangoLibrary, since the address is known
// only once the library is open. A unique_ptr does not call it for null.
template <auto PangoLibrary::*Release>
struct Releaser {
    void operator()(auto* pointer) const { (Pango().*Release)(pointer); }
};

template <class T, auto PangoLibrary::*Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// The same Han character is drawn differently in each of these languages. Emoji are left to the fallback, which
/// asks for a font in colour for them: named here, the emoji font would also take the digits of every number.
std::string FontFamilies(const std::string& languageTag) {
    // Apart from these three tags, which must match whole, everything gets SC, the empty tag that
    // Drawable passes included.
    const char* han = languageTag == "ja" ? "JP" : languageTag == "ko" ? "KR" : languageTag == "zh-tw" ? "TC" : "SC";
    return std::string("Comfortaa,Noto Sans,Noto Sans Thai,Noto Sans CJK ") + han;
}

/// A font that paints its glyphs in colours of its own, as emoji fonts do. Such glyphs have no outline to fill.
bool IsInColour(const PangoGlyphItem& run) {
    const PangoLibrary& pango = Pango();
    // Font and face are borrowed from the run's font, so neither is released here.
    hb_face_t* face = pango.hb_font_get_face(pango.pango_font_get_hb_font(run.item->analysis.font));
    return pango.hb_ot_color_has_png(face) || pango.hb_ot_color_has_layers(face) || pango.hb_ot_color_has_svg(face);
}

/// Calls `draw` with each run of the line, in the order in which they are seen, the current point at its start. The
/// line starts at the current point.
template <class Draw>
void ForEachRun(cairo_t* cairo, PangoLayoutLine* line, const Draw& draw) {
    const PangoLibrary& pango = Pango();
    double x = 0;
    double y = 0;
    pango.cairo_get_current_point(cairo, &x, &y);
    for (const GSList* at = line->runs; at; at = at->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(at->data);
        // Set anew for each run, since drawing the last one may have moved the current point. A
        // positive offset raises the run, and Cairo's y grows downward, hence the minus.
        pango.cairo_move_to(cairo, x, y - static_cast<double>(run.y_offset) / PANGO_SCALE);
        draw(run);
        // Added whether or not `draw` painted anything, so a run that is skipped leaves its place
        // empty.
        x += static_cast<double>(pango.pango_glyph_string_get_width(run.glyphs)) / PANGO_SCALE;
    }
}

/// Han, kana and hangul are bold enough as they are, and clot when they are thickened. Emoji are wide too, but the
/// letters beside them are not.
bool HasDenseScript(const char* text) {
    const PangoLibrary& pango = Pango();
    // One such character decides for the whole text, so Latin letters beside a single kana are not
    // thickened either. An empty text is not dense.
    for (; *text; text = pango.g_utf8_find_next_char(text, nullptr)) {
        switch (pango.g_unichar_get_script(pango.g_utf8_get_char(text))) {
            case G_UNICODE_SCRIPT_HAN:
            case G_UNICODE_SCRIPT_HIRAGANA:
            case G_UNICODE_SCRIPT_KATAKANA:
            case G_UNICODE_SCRIPT_HANGUL:
            case G_UNICODE_SCRIPT_BOPOMOFO:
                return true;
            default:
                break;
        }
    }
    return false;
}

/// Japanese and Chinese set no spaces between words, and Korean ones are not broken either.
bool KeepsPhrasesWhole(const std::string& languageTag) {
    // The prefix takes in every Chinese tag, zh-tw among them, while the other two must match
    // whole.
    return languageTag == "ja" || languageTag == "ko" || languageTag.starts_with("zh");
}

// The characters after which a phrase may break. Opening marks are missing here because a break
// after one would part it from what it opens; the break before them is granted through IsOpening.
bool IsSpaceOrPunctuation(gunichar character) {
    constexpr gunichar ZeroWidthSpace = 0x200B;
    switch (Pango().g_unichar_type(character)) {
        case G_UNICODE_SPACE_SEPARATOR:
        case G_UNICODE_CONNECT_PUNCTUATION:
        case G_UNICODE_DASH_PUNCTUATION:
        case G_UNICODE_CLOSE_PUNCTUATION:
        case G_UNICODE_FINAL_PUNCTUATION:
        case G_UNICODE_OTHER_PUNCTUATION:
            return true;
        default:
            // Unicode counts the zero-width space as a format character and not as a space, so the
            // type alone would miss it.
            return character == ZeroWidthSpace;
    }
}

/// A digit, or a mark that joins digits into one number or day: 1,240 or 31/12/2573.
bool IsPartOfNumber(gunichar character) {
    constexpr std::string_view Marks = "/.,:-";
    // The cast keeps only the low byte, so without the range test U+012E would pass for a full
    // stop, 0x2E.
    return Pango().g_unichar_isdigit(character) ||
           (character < 0x80 && Marks.find(static_cast<char>(character)) != std::string_view::npos);
}

/// Between two characters of a number or a day, at least one of them a digit.
bool IsInsideNumber(gunichar last, gunichar next) {
    const PangoLibrary& pango = Pango();
    // In "1,240" both places beside the comma are kept. Between two marks, as in "--", the break
    // is left to Pango.
    return IsPartOfNumber(last) && IsPartOfNumber(next) &&
           (pango.g_unichar_isdigit(last) || pango.g_unichar_isdigit(next));
}

bool IsOpening(gunichar character) {
    const GUnicodeType type = Pango().g_unichar_type(character);
    return type == G_UNICODE_OPEN_PUNCTUATION || type == G_UNICODE_INITIAL_PUNCTUATION;
}

/// A text as characters, and the places between them where no line may break.
class Breaks {
public:
    // The text must be valid UTF-8 and outlive this object, which keeps pointers into it.
    explicit Breaks(const char* text) : text(text) {
        const PangoLibrary& pango = Pango();
        for (const char* at = text; *at; at = pango.g_utf8_find_next_char(at, nullptr)) {
            starts.push_back(at);
            characters.push_back(pango.g_utf8_get_char(at));
            // Folded one character at a time, so that an index into the folded text is also an
            // index into the text itself.
            folded.push_back(pango.g_unichar_tolower(characters.back()));
        }
        // One start more than there are characters, so that starts[i + 1] is the end of character
        // i, the last one included.
        starts.push_back(text + std::strlen(text));
        isKept.assign(characters.size(), false);
    }

    size_t Count() const { return characters.size(); }
    // The 0 past the end lets callers look one character beyond the text, where IsInWord then says
    // no.
    gunichar operator[](size_t index) const { return index < Count() ? characters[index] : 0; }

    /// No line breaks before the character at `index`.
    void Keep(size_t index) {
        // The start and the end of the text lie between no two characters. Callers may pass them
        // unchecked, as happens when a word is the last thing in the text.
        if (index > 0 && index < Count()) {
            isKept[index] = true;
        }
    }

    /// The characters from `begin` up to `end`.
    struct Span {
        size_t begin;
        size_t end;
    };

    /// Where the text holds the word, whatever its case.
    std::vector<Span> Find(const std::string& word) const {
        const PangoLibrary& pango = Pango();
        std::vector<gunichar> wanted;
        for (const char* at = word.c_str(); *at; at = pango.g_utf8_find_next_char(at, nullptr)) {
            wanted.push_back(pango.g_unichar_tolower(pango.g_utf8_get_char(at)));
        }
        std::vector<Span> found;
        // An empty word would match everywhere, so it finds nothing.
        for (auto at = folded.begin(); !wanted.empty();) {
            at = std::search(at, folded.end(), wanted.begin(), wanted.end());
            if (at == folded.end()) {
                break;
            }
            const auto begin = static_cast<size_t>(at - folded.begin());
            found.push_back({begin, begin + wanted.size()});
            // One step only, so that matches which overlap are found too: "aa" stands in "aaa" at
            // 0 and at 1.
            ++at;
        }
        return found;
    }

    /// Gives Pango each run of characters with no break between them.
    void ApplyTo(PangoLayout* layout) const {
        const PangoLibrary& pango = Pango();
        const Owned<PangoAttrList, &PangoLibrary::pango_attr_list_unref> kept(pango.pango_attr_list_new());
        for (size_t first = 1; first < Count(); ++first) {
            if (!isKept[first]) {
                continue;
            }
            // Neighbouring kept places become one attribute, from the character before the first
            // place to the one after the last. In "abcde" the places 2 and 3 give the characters 1
            // to 3, "bcd".
            size_t last = first;
            while (last + 1 < Count() && isKept[last + 1]) {
                ++last;
            }
            PangoAttribute* unbroken = pango.pango_attr_allow_breaks_new(false);
            // Pango counts attributes in bytes, so these are distances between pointers and not
            // character indices.
            unbroken->start_index = static_cast<guint>(starts[first - 1] - text);
            unbroken->end_index = static_cast<guint>(starts[last + 1] - text);
            // The list takes ownership of the attribute, which must not be freed here.
            pango.pango_attr_list_insert(kept.get(), unbroken);
            first = last;
        }
        // The layout holds its own reference, so the local one may go.
        pango.pango_layout_set_attributes(layout, kept.get());
    }

private:
    const char* text;
    std::vector<const char*> starts;
    std::vector<gunichar> characters;
    std::vector<gunichar> folded;
    std::vector<bool> isKept;
};

/// A letter, a digit or a mark on a letter: a part of a word.
bool IsInWord(gunichar character) {
    const PangoLibrary& pango = Pango();
    return character && (pango.g_unichar_isalnum(character) || pango.g_unichar_ismark(character));
}

/// The breaks that a reader would not make in any language: inside a number or a day ("31/ / 12/2573"), which not
/// every script's breaker keeps whole, between a number and the word after it ("3 / stars"), and where phrases are
/// kept whole, anywhere but after a space or a mark, or before an opening one. A zero-width space in the text allows
/// a break in the middle of a phrase.
void KeepWhatEveryLanguageKeeps(Breaks& breaks, const std::string& languageTag) {
    const PangoLibrary& pango = Pango();
    const bool keepsPhrases = KeepsPhrasesWhole(languageTag);
    for (size_t at = 1; at < breaks.Count(); ++at) {
        const gunichar last = breaks[at - 1];
        const gunichar next = breaks[at];
        // In "3 stars" this holds for `at` = 2: a space before it and a digit before that. The
        // test of `at` comes first, or the index would wrap below zero.
        const bool isAfterNumber = last == ' ' && at >= 2 && pango.g_unichar_isdigit(breaks[at - 2]);
        // Bound unless the character before allows a break after it or the next one opens
        // something.
        const bool isInPhrase = keepsPhrases && !IsSpaceOrPunctuation(last) && !IsOpening(next);
        if (isAfterNumber || IsInsideNumber(last, next) || isInPhrase) {
            breaks.Keep(at);
        }
    }
}

/// The breaks that the language's own rules forbid. A word is found only where it stands whole, and the spaces
/// beside it are bound too.
void KeepWhatTheLanguageKeeps(Breaks& breaks, const LineBreakRules& rules) {
    const PangoLibrary& pango = Pango();
    const auto isSpace = [&](size_t index) { return index < breaks.Count() && pango.g_unichar_isspace(breaks[index]); };
    for (const std::string& phrase : rules.keptWhole) {
        for (const auto [begin, end] : breaks.Find(phrase)) {
            // The place before the phrase stays free, so it can still move to the next line as a
            // whole.
            for (size_t inside = begin + 1; inside < end; ++inside) {
                breaks.Keep(inside);
            }
        }
    }
    for (const std::string& word : rules.neverEnding) {
        // Taken by value, so that `after` can walk on over the spaces.
        for (auto [begin, after] : breaks.Find(word)) {
            // Letters before the word, or no space after it, mean that it is part of something
            // longer or has nothing to be bound to.
            if ((begin > 0 && IsInWord(breaks[begin - 1])) || !isSpace(after)) {
                continue;
            }
            for (; isSpace(after); ++after) {
                breaks.Keep(after);
            }
            // For "a" in "a cat" the loop keeps place 1, before the space, and this keeps place 2,
            // before "cat". With only one of them kept, the line could still break at the other.
            breaks.Keep(after);
        }
    }
    for (const std::string& word : rules.neverStarting) {
        for (const auto [begin, end] : breaks.Find(word)) {
            if (IsInWord(breaks[end])) {
                continue;
            }
            // The same towards the front: for "mm" in "5 mm" place 1, before the space, is kept
            // here, and place 2, before the word, after the loop.
            for (size_t before = begin; before > 0 && isSpace(before - 1); --before) {
                breaks.Keep(before - 1);
            }
            breaks.Keep(begin);
        }
    }
}

void KeepWordsTogether(PangoLayout* layout, const std::string& languageTag, const LineBreakRules* rules) {
    // Read back from the layout and not taken from the request, because MakeLayout may have
    // replaced invalid bytes, and the attributes must count the bytes that the layout holds.
    Breaks breaks(Pango().pango_layout_get_text(layout));
    KeepWhatEveryLanguageKeeps(breaks, languageTag);
    if (rules) {
        KeepWhatTheLanguageKeeps(breaks, *rules);
    }
    breaks.ApplyTo(layout);
}

Owned<PangoLayout, &PangoLibrary::g_object_unref> MakeLayout(const std::string& text, const std::string& languageTag,
                                                             const LineBreakRules* rules) {
    const PangoLibrary& pango = Pango();
    const Owned<PangoContext, &PangoLibrary::g_object_unref> context(
        pango.pango_font_map_create_context(pango.pango_cairo_font_map_get_default()));
    // Without hinting a text breaks into the same lines at every scale of the screen.
    const Owned<cairo_font_options_t, &PangoLibrary::cairo_font_options_destroy> options(
        pango.cairo_font_options_create());
    pango.cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango.cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango.pango_cairo_context_set_font_options(context.get(), options.get());
    // Rounded positions would make a line's width jump from size to size, while FitsAt compares
    // the text at many sizes.
    pango.pango_context_set_round_glyph_positions(context.get(), false);
    pango.pango_context_set_language(context.get(), pango.pango_language_from_string(languageTag.c_str()));

    // The layout keeps its own reference to the context, so the local one can go on return.
    Owned<PangoLayout, &PangoLibrary::g_object_unref> layout(pango.pango_layout_new(context.get()));
    // Pango needs valid UTF-8. This makes a new string in which bad bytes are replaced, so byte
    // offsets may differ from those in `text`.
    const Owned<char, &PangoLibrary::g_free> valid(
        pango.g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size())));
    pango.pango_layout_set_text(layout.get(), valid.get(), -1);
    // Must follow the setting of the text, which it reads and whose bytes it marks.
    KeepWordsTogether(layout.get(), languageTag, rules);
    return layout;
}

void SetFont(PangoLayout* layout, const std::string& languageTag, float size) {
    const PangoLibrary& pango = Pango();
    const Owned<PangoFontDescription, &PangoLibrary::pango_font_description_free> font(
        pango.pango_font_description_new());
    pango.pango_font_description_set_family(font.get(), FontFamilies(languageTag).c_str());
    pango.pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in device units and not in points, so no screen resolution enters into
    // it.
    pango.pango_font_description_set_absolute_size(font.get(), pango.pango_units_from_double(size));
    // The layout copies the description, so it may be freed on return.
    pango.pango_layout_set_font_description(layout, font.get());
}

float Length(int pangoUnits) {
    // Pango counts 1024 units to one of ours: 2560 gives 2.5.
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    // The logical width is how far the line advances, which is what lines are aligned by.
    // InkBounds asks for the painted extent instead.
    Pango().pango_layout_line_get_extents(line, nullptr, &logical);
    return Length(logical.width);
}

/// Fills the present path, grown by `reach` on every side.
void Paint(cairo_t* cairo, Color color, float reach) {
    const PangoLibrary& pango = Pango();
    pango.cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    pango.cairo_set_line_width(cairo, 2 * reach);
    // The path is kept for the fill, and the fill then clears it, so that the next text starts
    // with an empty one.
    pango.cairo_stroke_preserve(cairo);
    pango.cairo_fill(cairo);
}

/// Clear pixels take the colour of the edge, since filtering blends them in.
Pixels WithStraightOpacity(cairo_surface_t* surface, Color edge) {
    const PangoLibrary& pango = Pango();
    // Cairo may still hold back drawing, so it must be flushed before its memory is read.
    pango.cairo_surface_flush(surface);
    Pixels pixels{pango.cairo_image_surface_get_width(surface), pango.cairo_image_surface_get_height(surface)};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    const std::uint8_t clear[]{static_cast<std::uint8_t>(edge.r * 255), static_cast<std::uint8_t>(edge.g * 255),
                               static_cast<std::uint8_t>(edge.b * 255)};
    const unsigned char* source = pango.cairo_image_surface_get_data(surface);
    std::uint8_t* target = pixels.rgba.data();
    // Source and target advance together by four bytes, which works because an ARGB32 row in Cairo
    // has no padding at its end.
    for (const std::uint8_t* end = target + pixels.rgba.size(); target != end; source += 4, target += 4) {
        std::uint32_t argb = 0;
        // Cairo stores each pixel as one 32-bit number in the machine's byte order, so it is read
        // whole and taken apart by shifts.
        std::memcpy(&argb, source, sizeof argb);
        const std::uint32_t opacity = argb >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            // Cairo's colours are already multiplied by the opacity, and this divides it out: 64
            // at opacity 128 becomes 64 * 255 / 128 = 127. The shifts 16, 8 and 0 pick red, green
            // and blue. Opacity 0 has to be set apart, as it cannot divide.
            target[channel] = opacity == 0 ? clear[channel] : (argb >> (16 - 8 * channel) & 0xFF) * 255 / opacity;
        }
        target[3] = opacity;
    }
    return pixels;
}

/// Marks the bytes of each cluster of the run that has a glyph which no font holds.
void MarkMissing(const PangoGlyphItem& run, std::vector<bool>& isMissing) {
    const PangoGlyphString& glyphs = *run.glyphs;
    // A cluster ends where the next higher one starts, or with the run: in a run of 9 bytes with
    // clusters at 0, 3 and 7, cluster 3 ends at 7 and cluster 7 at 9. All glyphs are searched,
    // because in right-to-left runs the clusters descend.
    const auto clusterEnd = [&](int cluster) {
        int end = run.item->length;
        for (int glyph = 0; glyph < glyphs.num_glyphs; ++glyph) {
            if (glyphs.log_clusters[glyph] > cluster) {
                end = std::min(end, glyphs.log_clusters[glyph]);
            }
        }
        return end;
    };
    for (int glyph = 0; glyph < glyphs.num_glyphs; ++glyph) {
        if (glyphs.glyphs[glyph].glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
            const int cluster = glyphs.log_clusters[glyph];
            // Clusters count bytes from the start of the run, and the item's offset leads from
            // there to the whole text.
            const auto begin = isMissing.begin() + run.item->offset;
            std::fill(begin + cluster, begin + clusterEnd(cluster), true);
        }
    }
}

// Blocks by their text alone, several to a text when it is asked for in several styles or boxes.
// The pointers are weak, so the cache keeps no block alive.
struct BlockCache {
    std::unordered_multimap<std::string, std::weak_ptr<TextBlock>> byText;
    size_t sizeAfterSweep = 0;
};

}  // namespace

// The lines belong to the layout and do not last when it is laid out anew, so they are fetched at
// each use and not stored.
struct TextBlock::Lines {
    PangoLayoutLine* operator[](int index) const { return Pango().pango_layout_get_line_readonly(layout.get(), index); }

    Owned<PangoLayout, &PangoLibrary::g_object_unref> layout;
};

std::shared_ptr<TextBlock> TextBlock::Of(const Request& request) {
    auto& cache = AppLocal<BlockCache>();
    const auto sameText = cache.byText.equal_range(request.text);
    for (auto entry = sameText.first; entry != sameText.second; ++entry) {
        // A block that is gone locks to null and is passed over; its entry stays until the next
        // sweep.
        if (auto block = entry->second.lock(); block && block->request == request) {
            return block;
        }
    }
    // Dead entries are swept only once the cache has more than doubled, so the cost spreads over
    // many additions: after a sweep that left 100, the next comes at 201.
    if (cache.byText.size() > 2 * cache.sizeAfterSweep) {
        std::erase_if(cache.byText, [](const auto& entry) { return entry.second.expired(); });
        cache.sizeAfterSweep = cache.byText.size();
    }
    // The block must belong to a shared_ptr, since PictureAt calls shared_from_this.
    auto block = std::make_shared<TextBlock>(request);
    cache.byText.emplace(request.text, block);
    return block;
}

TextBlock::TextBlock(Request wanted) : request(std::move(wanted)), lines(std::make_unique<Lines>()) {
    lines->layout = MakeLayout(request.text, request.languageTag, request.lineBreaks.get());
    for (float trialSize = request.style.size; !FitsAt(trialSize);) {
        // Tested only after a failed trial, so a request for a size below the smallest is still
        // tried once, at that size, before it is cut.
        if (trialSize <= SmallestFontSize) {
            CutShort();
            break;
        }
        // Rounding down gives whole sizes, 50, 47, 44 and so on, and each step is smaller than the
        // last until the smallest, so the loop ends.
        trialSize = std::max(std::floor(trialSize * ShrinkStep), SmallestFontSize);
    }
    // Comes last, because it needs the final size and line count.
    KeepLastWordCompany();
}

// Defined here because the unique_ptr can only delete Lines where that type is complete.
TextBlock::~TextBlock() = default;

// Lays the text out at this size and measures it. The members keep the measures of the latest
// trial, whether it fitted or not, so the last call decides what is drawn.
bool TextBlock::FitsAt(float trialSize) {
    PangoLayout* layout = lines->layout.get();
    const float outlines = 2 * request.style.outline * trialSize;
    fontSize = trialSize;
    SetFont(layout, request.languageTag, fontSize);
    // Text that does not wrap gets no width, so that its full length is measured and the font can
    // shrink to it. Only when it is being cut short does it need the limit, for the ellipsis.
    if (request.box.x > 0 && (request.style.wraps || overflows)) {
        // Outlines wider than the box would leave a negative width, which Pango takes as no limit
        // at all, hence the floor of 1.
        Pango().pango_layout_set_width(layout,
                                       Pango().pango_units_from_double(std::max(request.box.x - outlines, 1.0f)));
    }

    lineCount = Pango().pango_layout_get_line_count(layout);
    if (overflows && request.box.y > 0) {
        // The first line takes one font size and each further one LinePitch of it. A box 100 high
        // at size 25 gives (4 - 1) / 1.32 = 2.27, so 1 + 2 = 3 lines. One line is shown however
        // low the box is.
        lineCount = std::min(lineCount, 1 + std::max(0, static_cast<int>((request.box.y / fontSize - 1) / LinePitch)));
    }
    // Three lines at size 25 are 25 * (1 + 2.64) = 91 high.
    size = {0, fontSize * (1 + LinePitch * static_cast<float>(lineCount - 1))};
    for (int line = 0; line < lineCount; ++line) {
        size.x = std::max(size.x, WidthOf((*lines)[line]) + outlines);
    }
    // A limit of 0 or less means that side of the box is open. Half a unit too much is forgiven.
    const auto fits = [](float length, float limit) { return limit <= 0 || length <= limit + 0.5f; };
    return fits(size.x, request.box.x) && fits(size.y, request.box.y);
}

// A paragraph that ends in a lone word looks unfinished: "conexión." or a Thai particle on a line of its own. Its
// last word then takes the one before it along, where the two fit on a line at the same size.
void TextBlock::KeepLastWordCompany() {
    constexpr int ShortestParagraph = 3;
    PangoLayout* layout = lines->layout.get();
    // Leaves alone text that is already cut, paragraphs of one or two lines, and languages without
    // words parted by spaces, where a lone last word means nothing.
    if (overflows || lineCount < ShortestParagraph || KeepsPhrasesWhole(request.languageTag)) {
        return;
    }
    const PangoLibrary& pango = Pango();
    const char* text = pango.pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* breaks = pango.pango_layout_get_log_attrs_readonly(layout, &count);
    // A line's start is counted in bytes but the break attributes in characters, so it is
    // converted.
    const auto lastStart =
        static_cast<int>(pango.g_utf8_pointer_to_offset(text, text + (*lines)[lineCount - 1]->start_index));
    // After a forced break the last line is a paragraph of its own, and nothing may be drawn down
    // into it.
    if (lastStart < 1 || breaks[lastStart].is_mandatory_break) {
        return;
    }
    // The last break of the text is at its end.
    for (int at = lastStart + 1; at < count - 1; ++at) {
        // A place to break inside the last line means that it holds more than one word.
        if (breaks[at].is_line_break) {
            return;
        }
    }
    // The extra reference keeps the old attributes alive while the layout holds the new ones.
    // Those are a copy, so the old list stays as it was and can be put back.
    PangoAttrList* unbound = pango.pango_attr_list_ref(pango.pango_layout_get_attributes(layout));
    const Owned<PangoAttrList, &PangoLibrary::pango_attr_list_unref> kept(unbound);
    const Owned<PangoAttrList, &PangoLibrary::pango_attr_list_unref> bound(pango.pango_attr_list_copy(unbound));
    PangoAttribute* unbroken = pango.pango_attr_allow_breaks_new(false);
    // The range spans the last character of the line above and the first of the last line, which
    // forbids just the break between them: with the last line starting at character 30, it covers
    // 29 and 30.
    unbroken->start_index = static_cast<guint>(pango.g_utf8_offset_to_pointer(text, lastStart - 1) - text);
    unbroken->end_index = static_cast<guint>(pango.g_utf8_offset_to_pointer(text, lastStart + 1) - text);
    pango.pango_attr_list_insert(bound.get(), unbroken);
    pango.pango_layout_set_attributes(layout, bound.get());
    // The old breaks come back when the text no longer fits. The second call is needed because the
    // failed trial has overwritten lineCount and size.
    if (!FitsAt(fontSize)) {
        pango.pango_layout_set_attributes(layout, unbound);
        FitsAt(fontSize);
    }
}

void TextBlock::CutShort() {
    const PangoLibrary& pango = Pango();
    // Set before the next FitsAt, which only then limits the width of text that does not wrap and
    // counts no more lines than the box holds.
    overflows = true;
    // Lets a word that is longer than a line break inside.
    pango.pango_layout_set_wrap(lines->layout.get(), PANGO_WRAP_WORD_CHAR);
    // This first pass finds out how many lines the box holds, which the height below needs.
    FitsAt(fontSize);
    // Pango reads a negative height as a number of lines for each paragraph, so -3 stands for
    // three lines.
    pango.pango_layout_set_height(lines->layout.get(), request.style.wraps ? -lineCount : -1);
    pango.pango_layout_set_ellipsize(lines->layout.get(), PANGO_ELLIPSIZE_END);
    // Measures the text again as it now stands, with its ellipsis. The answer is not used, as
    // nothing smaller is left to try.
    FitsAt(fontSize);
}

// A glyph that no font holds is drawn as a box with the character's number; its cluster goes, with the marks and
// joiners that belong to it.
std::string TextBlock::Drawable(const std::string& text) {
    const PangoLibrary& pango = Pango();
    const auto layout = MakeLayout(text, "", nullptr);
    // The size does not matter here, since only missing glyphs are looked for.
    SetFont(layout.get(), "", SmallestFontSize);
    // The runs' offsets count the bytes of this text, in which invalid input is already replaced,
    // so the result is built from it and not from `text`.
    const std::string valid = pango.pango_layout_get_text(layout.get());
    std::vector<bool> isMissing(valid.size(), false);
    // The layout has no width, but line breaks in the text still give it several lines.
    for (int line = 0; line < pango.pango_layout_get_line_count(layout.get()); ++line) {
        for (const GSList* at = pango.pango_layout_get_line_readonly(layout.get(), line)->runs; at; at = at->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(at->data);
            MarkMissing(run, isMissing);
        }
    }
    std::string drawable;
    // Bytes can be dropped one at a time without splitting a character, because MarkMissing marks
    // whole clusters.
    for (size_t at = 0; at < valid.size(); ++at) {
        if (!isMissing[at]) {
            drawable += valid[at];
        }
    }
    return drawable;
}

bool TextBlock::HasMissingGlyphs() const {
    return Pango().pango_layout_get_unknown_glyphs_count(lines->layout.get()) > 0;
}

std::vector<std::string> TextBlock::LineTexts() const {
    const char* text = Pango().pango_layout_get_text(lines->layout.get());
    std::vector<std::string> texts;
    // Goes by lineCount, since the layout may hold more lines than the box shows.
    for (int line = 0; line < lineCount; ++line) {
        texts.emplace_back(text + (*lines)[line]->start_index, (*lines)[line]->length);
    }
    return texts;
}

float TextBlock::CaretX(size_t byteIndex) const {
    int x = 0;
    // Works on the first line only, with the index counted in bytes of the layout's text. The
    // false asks for the near edge of the character at that index, where a caret before it stands.
    Pango().pango_layout_line_index_to_x((*lines)[0], static_cast<int>(byteIndex), false, &x);
    return LineOrigin(0).x + Length(x);
}

size_t TextBlock::ByteIndexAt(float x) const {
    const PangoLibrary& pango = Pango();
    int index = 0;
    int charactersAfter = 0;
    pango.pango_layout_line_x_to_index((*lines)[0], pango.pango_units_from_double(x - LineOrigin(0).x), &index,
                                       &charactersAfter);
    const char* text = pango.pango_layout_get_text(lines->layout.get());
    // Pango names the character under `x` and how many characters further the nearest edge lies.
    // Stepping on by those puts the caret behind a character whose far half was hit.
    return pango.g_utf8_offset_to_pointer(text + index, charactersAfter) - text;
}

// Lines are placed here and not by Pango, so that a letter from a taller fallback font moves no baseline.
Vec2 TextBlock::LineOrigin(int line) const {
    const float outline = request.style.outline * fontSize;
    const float slack = size.x - 2 * outline - WidthOf((*lines)[line]);
    // The slack goes to the left by the share of the alignment: a line of 60 in a block of 100,
    // without outline, starts at -50 + 40 * 0.5 = -30 when centred. The baseline of a single line
    // at size 25 lies 25 * 0.37 = 9.25 below the middle.
    return {-size.x / 2 + outline + slack * request.alignment,
            size.y / 2 - fontSize * (0.5f + BaselineDrop + LinePitch * static_cast<float>(line))};
}

Rect TextBlock::InkBounds() const {
    Rect bounds = Rect::Nothing();
    for (int line = 0; line < lineCount; ++line) {
        PangoRectangle ink;
        Pango().pango_layout_line_get_extents((*lines)[line], &ink, nullptr);
        // Pango measures ink downward from the baseline, so its top is negative, and the minus
        // turns it into block coordinates.
        const Vec2 topLeft = LineOrigin(line) + Vec2(Length(ink.x), -Length(ink.y));
        bounds = bounds.Joined({topLeft - Vec2(0, Length(ink.height)), topLeft + Vec2(Length(ink.width), 0)});
    }
    const TextStyle& style = request.style;
    // Outline, weight and drop are shares of the font size. One reach covers all four sides,
    // although a drop only moves the outline down.
    const float reach = (std::max(style.outline, style.weight) + style.drop) * fontSize;
    return {bounds.min - reach, bounds.max + reach};
}

std::shared_ptr<const TextBlock::Picture> TextBlock::PictureAt(float density) {
    const Rect ink = InkBounds();
    // Keeps both sides within the texture limit: ink 2000 wide allows 4092 / 2000 = 2.046 at most.
    // The 4 pixels held back take the rounding and margins added below.
    density = std::min(density, (LargestTextureSide - 4) / std::max({ink.Size().x, ink.Size().y, 1.0f}));
    // Compared after the limit is applied, so two requests beyond it share one picture.
    if (auto last = lastPicture.lock(); last && last->image.page->density == density) {
        return last;
    }
    // Puts the edges on whole pixels with at least one clear pixel around the ink: ink from 10.4
    // to 50.2 pixels gives 9 to 52, so 43 pixels.
    const Rect where{glm::floor(ink.min * density - 1.0f) / density, glm::ceil(ink.max * density + 1.0f) / density};
    // The loader owns the block, so its layout is still there whenever the page is loaded, even if
    // nobody else holds the block.
    const auto load = [block = shared_from_this(), where, density](int) { return block->Rasterise(where, density); };
    const Image image{.page = std::make_shared<Page>(Page{load, 1, density}), .size = where.Size()};
    auto picture = std::make_shared<const Picture>(Picture{image, where});
    // Held weakly: the picture already owns this block through its loader, and a strong pointer
    // back would keep both alive for good.
    lastPicture = picture;
    return picture;
}

Pixels TextBlock::Rasterise(const Rect& where, float density) const {
    const PangoLibrary& pango = Pango();
    // The sides are already whole pixels, so rounding only removes floating-point error.
    const glm::ivec2 pixelCount = glm::round(where.Size() * density);
    const Owned<cairo_surface_t, &PangoLibrary::cairo_surface_destroy> surface(
        pango.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelCount.x, pixelCount.y));
    const Owned<cairo_t, &PangoLibrary::cairo_destroy> cairo(pango.cairo_create(surface.get()));
    // From here on Cairo is told distances in block units, and line widths scale along with them.
    pango.cairo_scale(cairo.get(), density, density);
    pango.cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);

    const auto forEachRun = [&](float drop, const auto& draw) {
        for (int line = 0; line < lineCount; ++line) {
            const Vec2 origin = LineOrigin(line);
            // Turns the block's upward y into Cairo's downward one, measured from the top left of
            // the picture. A drop adds to y and so moves the line down.
            pango.cairo_move_to(cairo.get(), origin.x - where.min.x, where.max.y - origin.y + drop * fontSize);
            ForEachRun(cairo.get(), (*lines)[line], draw);
        }
    };
    const auto paintLines = [&](Color color, float reach, float drop) {
        forEachRun(drop, [&](const PangoGlyphItem& run) {
            // Glyphs with colours of their own are left out of the path here and painted last.
            if (!IsInColour(run)) {
                pango.pango_cairo_glyph_string_path(cairo.get(), run.item->analysis.font, run.glyphs);
            }
        });
        // One call paints the gathered path of all lines.
        Paint(cairo.get(), color, reach * fontSize);
    };
    const TextStyle& style = request.style;
    // Painted from back to front: the outline moved down by the drop, the outline in place, the
    // letters, then the colour glyphs on top. Another order would cover the letters.
    if (style.outline > 0) {
        paintLines(style.outlineColor, style.outline, style.drop);
        paintLines(style.outlineColor, style.outline, 0);
    }
    paintLines(style.color, HasDenseScript(pango.pango_layout_get_text(lines->layout.get())) ? 0 : style.weight, 0);
    forEachRun(0, [&](const PangoGlyphItem& run) {
        if (IsInColour(run)) {
            pango.pango_cairo_show_glyph_string(cairo.get(), run.item->analysis.font, run.glyphs);
        }
    });
    // Clear pixels get the outermost colour, the outline's where there is one, so that filtering
    // does not blend a foreign tint into the edge.
    return WithStraightOpacity(surface.get(), style.outline > 0 ? style.outlineColor : style.color);
}

}  // namespace VeskGame

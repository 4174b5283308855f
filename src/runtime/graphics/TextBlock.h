#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics/Image.h"
#include "runtime/graphics/LineBreakRules.h"
#include "runtime/graphics/TextStyle.h"

namespace VeskGame {

/// A text that is shaped, wrapped and shrunk to fit a box. Its lengths are canvas pixels, y up, from its centre.
class TextBlock : public std::enable_shared_from_this<TextBlock> {
public:
    struct Request {
        std::string text;
        TextStyle style;
        std::string languageTag;
        /// A side of no length sets no limit.
        Vec2 box{0};
        /// Where shorter lines lie: 0 at the left, 1 at the right.
        float alignment = 0.5f;
        /// The language's own rules, shared by all of its texts; none when it has no more than the breaker's.
        std::shared_ptr<const LineBreakRules> lineBreaks;

        bool operator==(const Request&) const = default;
    };

    /// An image, and the rectangle over which one of its pixels is one pixel of the screen.
    struct Picture {
        Image image;
        Rect where;
    };

    /// Equal requests share one block for as long as somebody holds it.
    static std::shared_ptr<TextBlock> Of(const Request& request);
    /// The text without what no font of the game draws, each such character with the marks that go with it, and
    /// with its broken bytes mended.
    static std::string Drawable(const std::string& text);

    explicit TextBlock(Request request);
    ~TextBlock();

    /// The room that the lines take.
    Vec2 Size() const { return size; }
    float FontSize() const { return fontSize; }
    /// True when it does not fit even at the smallest size, and so is cut short with an ellipsis.
    bool Overflows() const { return overflows; }
    bool HasMissingGlyphs() const;
    /// The text of each line, as it is broken.
    std::vector<std::string> LineTexts() const;
    /// What the letters cover when drawn, their outline and drop included.
    Rect InkBounds() const;

    /// Where a caret stands before that byte of the first line, and the byte nearest to such a place.
    float CaretX(size_t byteIndex) const;
    size_t ByteIndexAt(float x) const;

    /// For that many screen pixels to a canvas pixel. The pixels are made only when they are first drawn.
    std::shared_ptr<const Picture> PictureAt(float density);

    const Request request;

private:
    struct Lines;

    bool FitsAt(float trialSize);
    void CutShort();
    void KeepLastWordCompany();
    Vec2 LineOrigin(int line) const;
    Pixels Rasterise(const Rect& where, float density) const;

    std::unique_ptr<Lines> lines;
    int lineCount = 0;
    Vec2 size{0};
    float fontSize = 0;
    bool overflows = false;
    std::weak_ptr<const Picture> lastPicture;
};

}  // namespace VeskGame

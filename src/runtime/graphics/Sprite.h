#pragma once

#include <string>

#include "runtime/graphics/Image.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// How an image takes up a box of another size.
enum class SpriteMode {
    /// Fills it; a nine-slice image keeps its borders.
    Stretch,
    /// As large as fits, undistorted.
    Fit,
    /// Undistorted and cropped to fill it.
    Cover,
    Tiled,
};

enum class FillDirection { Right, Up, Clockwise };

/// Draws an image in its object's box, or at the image's own size when the object has none.
class Sprite : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnAnimate() override;
    void OnDraw(DrawList& list) override;

    /// Shows the image of that name in `folder`. An unknown name is logged, and shows nothing.
    void SetSpriteName(const std::string& name);
    /// The name of the image, without `folder`.
    std::string SpriteName() const;
    /// Gives the object the image's own size.
    void MakePixelSize();
    /// The upright bounds of the box in the world.
    Rect WorldBounds() const;

    ImagePtr image;
    std::string folder;
    Color color;
    SpriteMode mode = SpriteMode::Stretch;
    /// The share that is drawn. A nine-slice image gets shorter, and any other is cut off.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    /// Canvas pixels a second by which tiles move.
    Vec2 drift{0};
    /// The size of nine-slice borders and of tiles, relative to the art.
    float artScale = 1;

private:
    Rect Box(float unitsPerPixel) const;
    float UnitsPerPixel() const;
    Vec2 FilledShare() const;
    void DrawPart(DrawList& list, const Rect& box, const Rect& part) const;
    void DrawSliced(DrawList& list, const Rect& box) const;
    void DrawTiled(DrawList& list, const Rect& box) const;
    void DrawSector(DrawList& list, const Rect& box) const;

    /// As shares of one tile.
    Vec2 tileShift{0};
};

/// A sprite for a whole picture that is chosen while the game runs, such as a background, a cover or a download.
class Texture : public Sprite {
public:
    Texture() { mode = SpriteMode::Cover; }
};

}  // namespace VeskGame

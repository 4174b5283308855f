/*
 * Draws an image into its object's box, whole, cropped, sliced, tiled or as a sector. OnDraw works
 * out the box once and picks the helper by mode, then by fill direction, then by whether the image
 * is sliced; each helper adds parts or triangles to the draw list. OnAnimate only moves tileShift
 * on, which DrawTiled alone reads. Fill reaches DrawPart and DrawSliced through FilledShare and
 * DrawSector as an angle, while tiles ignore it.
 */
#include "runtime/graphics/Sprite.h"

#include <algorithm>

#include "runtime/base/Log.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

float Smaller(Vec2 pair) {
    return std::min(pair.x, pair.y);
}

float Larger(Vec2 pair) {
    return std::max(pair.x, pair.y);
}

}  // namespace

REGISTER_COMPONENT(Sprite);
REGISTER_COMPONENT(Texture);

void Sprite::Fields(FieldList& fields) {
    fields.Add("image", image);
    fields.Add("folder", folder);
    fields.Add("colour", color);
    fields.Add("mode", mode);
    fields.Add("fill", fill);
    fields.Add("fillDirection", fillDirection);
    fields.Add("drift", drift);
    fields.Add("artScale", artScale);
}

void Sprite::OnAnimate() {
    if (image && drift != Vec2(0)) {
        // Only the fraction of a tile is kept, so the shift stays precise however long it runs:
        // 0.9 + 0.3 becomes 0.2.
        tileShift = glm::fract(tileShift + drift * Time::Delta() / (image->size * artScale));
    }
}

void Sprite::OnDraw(DrawList& list) {
    // DrawTiled divides by a tile size that artScale multiplies, so it must be above zero.
    if (!image || color.a <= 0 || fill <= 0 || artScale <= 0) {
        return;
    }
    const Rect box = Box(list.UnitsPerPixel());
    const Vec2 stretch = box.Size() / image->size;
    if (mode == SpriteMode::Tiled) {
        DrawTiled(list, box);
    } else if (mode == SpriteMode::Fit) {
        // A 100 by 50 image in a 200 by 200 box has stretches 2 and 4; the smaller gives a picture
        // of 200 by 100.
        DrawPart(list, Rect::Around(box.Centre(), image->size * Smaller(stretch)), Whole);
    } else if (mode == SpriteMode::Cover) {
        // With the same numbers the shown part is 2/4 by 4/4: the middle half of the width, over
        // the whole box.
        DrawPart(list, box, Rect::Around(Vec2(0.5f), stretch / Larger(stretch)));
    } else if (fillDirection == FillDirection::Clockwise) {
        DrawSector(list, box);
    } else if (image->IsSliced()) {
        DrawSliced(list, {box.min, box.At(FilledShare())});
    } else {
        DrawPart(list, box, Whole);
    }
}

void Sprite::SetSpriteName(const std::string& name) {
    // An empty name clears the image without a log entry.
    image = name.empty() ? nullptr : Images::Find(folder + name);
    if (!image && !name.empty()) {
        Log::Error("unknown sprite '{}{}' for {}", folder, name, Owner().PathInScene());
    }
}

std::string Sprite::SpriteName() const {
    // The folder is cut off only where the name starts with it, as the image can also be set
    // directly.
    return image ? image->name.substr(image->name.starts_with(folder) ? folder.size() : 0) : "";
}

void Sprite::MakePixelSize() {
    if (image) {
        Owner().size = image->size * UnitsPerPixel();
    }
}

Rect Sprite::WorldBounds() const {
    return Owner().WorldTransform() * Box(UnitsPerPixel());
}

Rect Sprite::Box(float unitsPerPixel) const {
    if (Owner().size != Vec2(0) || !image) {
        return Owner().Box();
    }
    // A 40 by 20 image with its pivot in the middle reaches from -20, -10 to 20, 10.
    const Vec2 size = image->size * unitsPerPixel;
    return {-size * Owner().pivot, size * (1.0f - Owner().pivot)};
}

float Sprite::UnitsPerPixel() const {
    const Camera* camera = Camera::Of(Owner());
    return camera ? camera->UnitsPerPixel() : Camera().UnitsPerPixel();
}

Vec2 Sprite::FilledShare() const {
    const float share = std::min(fill, 1.0f);
    // All but Up fill along the width, so Clockwise acts as Right wherever DrawPart is used.
    return fillDirection == FillDirection::Up ? Vec2(1, share) : Vec2(share, 1);
}

void Sprite::DrawPart(DrawList& list, const Rect& box, const Rect& part) const {
    const float pixelSize = Larger(box.Size() / (image->size * part.Size()));
    // Box and picture are cut by the same share, so the picture is cropped and not squeezed.
    list.AddPart(*image, {box.min, box.At(FilledShare())}, {part.min, part.At(FilledShare())}, color, pixelSize);
}

void Sprite::DrawSliced(DrawList& list, const Rect& box) const {
    // An axis without borders sums to 0, and the floor of 0.01 below keeps that from being a
    // divisor.
    const Vec2 low{image->slice.left, image->slice.bottom};
    const Vec2 high{image->slice.right, image->slice.top};
    // In a box too small for them the borders shrink together, so that corners stay round.
    const float pixelSize =
        std::min(list.UnitsPerPixel() * artScale, Smaller(box.Size() / glm::max(low + high, 0.01f)));
    const std::array edges{box.min, box.min + low * pixelSize, box.max - high * pixelSize, box.max};
    const std::array shares{Vec2(0), low / image->size, 1.0f - high / image->size, Vec2(1)};
    const auto cell = [](const auto& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.AddPart(*image, cell(edges, column, row), cell(shares, column, row), color, pixelSize);
        }
    }
}

void Sprite::DrawTiled(DrawList& list, const Rect& box) const {
    const float pixelSize = list.UnitsPerPixel() * artScale;
    const Vec2 tileSize = image->size * pixelSize;
    // A drifting picture moves by whole pixels of the screen, so that a frame in which it moved less draws the same.
    const Vec2 screenPixel = 1.0f / list.ToScreen().Scale();
    // The first tile starts up to one tile before the box. With a shift of 0.25 and tiles of 40
    // screen pixels it starts 0.75 * 40 = 30 before, so the next one starts at 10.
    const Vec2 start = box.min - glm::round(glm::fract(-tileShift) * tileSize / screenPixel) * screenPixel;
    const glm::ivec2 count = glm::ceil((box.max - start) / tileSize);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect tile{start + Vec2(column, row) * tileSize, start + Vec2(column + 1, row + 1) * tileSize};
            const Rect shown = tile.Clipped(box);
            const Rect part{(shown.min - tile.min) / tileSize, (shown.max - tile.min) / tileSize};
            list.AddPart(*image, shown, part, color, pixelSize);
        }
    }
}

// A fan from the centre to the edge of the box, with a vertex at every eighth of a turn, where its corners lie.
void Sprite::DrawSector(DrawList& list, const Rect& box) const {
    // A fill of 0.3 is 2.4 eighths: the steps 0 to 3 stand at 0, 45, 90 and 108 degrees.
    const float eighths = std::min(fill, 1.0f) * 8;
    std::vector<DrawList::Vertex> vertices{{box.Centre(), Vec2(0.5f), color}};
    std::vector<int> indices;
    for (int step = 0; step <= static_cast<int>(std::ceil(eighths)); ++step) {
        const float radians = glm::radians(std::min(static_cast<float>(step), eighths) * 45);
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        // Dividing by the larger side pushes the point out to the box's edge: 45 degrees gives 0.5
        // + 0.707 / 1.414 = 1 both ways, the corner.
        const Vec2 share = 0.5f + direction / (2 * Larger(glm::abs(direction)));
        vertices.push_back({box.At(share), share, color});
        if (step > 0) {
            // The centre is vertex 0, so the point of a step is vertex step + 1.
            indices.insert(indices.end(), {0, step, step + 1});
        }
    }
    list.AddTriangles(*image, vertices, indices, Larger(box.Size() / image->size));
}

}  // namespace VeskGame

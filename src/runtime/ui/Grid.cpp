/*
 * Lays out children in cells whose block is aligned to the object's box. `OnLayout` compares the
 * active children with those placed last time and calls `Reposition` if they differ. Changes to
 * the cell size, columns or sorting are not noticed, so they need `Reposition` or
 * `RepositionAtNextLayout`.
 */
#include "runtime/ui/Grid.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(Grid);

void Grid::Fields(FieldList& fields) {
    fields.Add("cell", cell);
    fields.Add("direction", direction);
    fields.Add("columns", columns);
    fields.Add("pivot", pivot);
}

void Grid::OnLayout() {
    if (!std::ranges::equal(placed, ActiveChildren(), {}, &Ref<Object>::Get)) {
        Reposition();
    }
}

void Grid::Reposition() {
    const Vec2 topLeft = Bounds().At({0, 1});
    int index = 0;
    for (Object* item : Items()) {
        // With 3 columns, index 4 gives (1, 1). A vertical grid swaps the two, so that its lines
        // run downwards.
        const Vec2 place = columns > 0 ? Vec2(index % columns, index / columns) : Vec2(index, 0);
        const Vec2 cells = direction == Direction::Horizontal ? place : Vec2(place.y, place.x);
        item->position = {topLeft + (cells + 0.5f) * Vec2(cell.x, -cell.y), item->position.z};
        ++index;
    }
    const auto children = ActiveChildren();
    // Kept in the children's own order, not the sorted one, because `OnLayout` compares against
    // that.
    placed.assign(children.begin(), children.end());
}

std::vector<Object*> Grid::Items() const {
    auto items = ActiveChildren();
    if (customSort) {
        std::ranges::stable_sort(items, [this](const Object* a, const Object* b) { return customSort(*a, *b); });
    }
    return items;
}

Rect Grid::Bounds() const {
    const int count = static_cast<int>(ActiveChildren().size());
    // Rounds the lines up: 7 children in 3 columns take 3 lines.
    const Vec2 counts = columns > 0 ? Vec2(std::min(count, columns), (count + columns - 1) / columns) : Vec2(count, 1);
    const Vec2 size = cell * (direction == Direction::Horizontal ? counts : Vec2(counts.y, counts.x));
    const Vec2 corner = Owner().Box().At(ShareOf(pivot)) - size * ShareOf(pivot);
    return {corner, corner + size};
}

std::vector<Object*> Grid::ActiveChildren() const {
    auto children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
    return children;
}

}  // namespace VeskGame

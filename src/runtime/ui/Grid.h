#pragma once

#include <functional>
#include <vector>

#include "runtime/ui/Anchor.h"
#include "runtime/ui/Direction.h"

namespace VeskGame {

/// Sets its object's active children in the middles of equal cells, and again whenever one comes or goes.
class Grid : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnLayout() override;

    void Reposition();
    void RepositionAtNextLayout() { placed.clear(); }

    /// The active children, in the order of their cells.
    std::vector<Object*> Items() const;
    /// All the cells together, in the object's own space.
    Rect Bounds() const;

    Vec2 cell{100};
    Direction direction = Direction::Horizontal;
    /// How many cells a line has before the next one starts; 0 for a single line.
    int columns = 0;
    /// The side of the cells that lies at the same side of the object's box, or at its origin when it has none.
    Side pivot = Side::Centre;
    /// Whether the first child belongs before the second. Without it, they keep their own order.
    std::function<bool(const Object&, const Object&)> customSort;

private:
    std::vector<Object*> ActiveChildren() const;

    std::vector<Ref<Object>> placed;
};

}  // namespace VeskGame

#pragma once

#include "runtime/ui/Direction.h"
#include "runtime/ui/Draggable.h"

namespace VeskGame {

/// Shows a child through its object's box, and scrolls it by drag and by wheel. The child starts at the top or the
/// left of the box, and is as long as the grids and boxes in it.
class ScrollView : public Draggable {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void OnAnimate() override;
    void OnLayout() override;
    void OnPlace(Placement& placement) const override;

    bool WantsDrag(Vec2 movement) const override;
    void OnDragStart() override;
    void OnDrag(Vec2 movement) override;
    void OnDragEnd() override;
    void OnWheel(float notches) override;

    /// Back to the start.
    void ResetPosition() { SetScroll(0); }
    /// Moves the content at once, as far as its ends allow. Up, or to the left, shows later items.
    void MoveRelative(Vec2 movement) { SetScroll(scroll + Along(movement)); }
    /// Brings an object of the content as near to the middle as the ends allow.
    void CentreOn(const Object& item);

    /// How far the content has moved from its start, and how far it can.
    float Scroll() const { return scroll; }
    float MaxScroll() const;
    void SetScroll(float distance);

    Ref<Object> content;
    Direction direction = Direction::Vertical;
    /// The room before the first item and after the last.
    float padding = 0;

private:
    Vec2 Forward() const { return direction == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
    float Along(Vec2 movement) const { return glm::dot(movement, Forward()); }
    float Overshoot() const;

    float scroll = 0;
    float speed = 0;
    bool isDragged = false;
};

}  // namespace VeskGame

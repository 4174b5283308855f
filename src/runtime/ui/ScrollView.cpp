#include "runtime/ui/ScrollView.h"

#include <algorithm>

#include "runtime/graphics/Placement.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {
namespace {

/// Rates a second at which the speed dies away, an overshoot springs back, and the speed follows a dragging finger.
constexpr float Friction = 3.5f;
constexpr float Spring = 14;
constexpr float SpeedFollow = 25;
/// In canvas pixels.
constexpr float WheelStep = 160;
constexpr float SoftEnd = 90;
constexpr float LeastSpeed = 12;
/// A press on a list that glides faster than this is meant to stop it, not to choose a row.
constexpr float CatchSpeed = 400;

/// In the parent's space. What hangs out of an object that has a box does not count.
Rect BoundsOf(const Object& object) {
    Rect bounds = object.Box();
    if (const auto* grid = object.GetComponent<Grid>()) {
        bounds = grid->Bounds();
    } else if (object.size == Vec2(0)) {
        bounds = Rect::Nothing();
        for (const Object* child : object.Children()) {
            bounds = child->IsActive() ? bounds.Joined(BoundsOf(*child)) : bounds;
        }
    }
    return object.LocalTransform() * (bounds == Rect::Nothing() ? Rect() : bounds);
}

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Fields(FieldList& fields) {
    fields.Add("content", content);
    fields.Add("direction", direction);
    fields.Add("padding", padding);
}

void ScrollView::OnCreate() {
    Owner().GetOrAddComponent<HitBox>();
}

void ScrollView::OnDeactivate() {
    isDragged = false;
    speed = 0;
}

void ScrollView::OnAnimate() {
    if (isDragged) {
        return;
    }
    const HitBox* pressed = UiEvents::Current().Pressed();
    const bool isHeld = pressed && pressed->Owner().IsWithin(Owner());
    if (isHeld && std::abs(speed) > CatchSpeed) {
        UiEvents::Current().ForgoClick();
    }
    if (isHeld || std::abs(speed) < LeastSpeed) {
        speed = 0;
    }
    scroll += speed * (1 - Decay(Friction)) / Friction;
    speed *= Decay(Friction);

    if (const float overshoot = Overshoot(); overshoot != 0) {
        speed *= Decay(2 * Spring);
        scroll -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - Decay(Spring));
    }
}

void ScrollView::OnLayout() {
    if (content) {
        const Vec2 start{0, 1};
        const float place = Along(BoundsOf(*content).At(start) - Owner().Box().At(start));
        content->position += Vec3(Forward() * (scroll - padding - place), 0);
    }
}

void ScrollView::OnPlace(Placement& placement) const {
    placement.ClipTo(Owner().Box());
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    return std::abs(Along(movement)) >= glm::length(movement) / 2;
}

void ScrollView::OnDragStart() {
    isDragged = true;
    speed = 0;
}

void ScrollView::OnDrag(Vec2 movement) {
    const float distance = Along(Owner().WorldTransform().Inverse().Direction(movement));
    const float before = Overshoot();
    scroll += distance;
    // Past an end the content follows the finger less and less.
    if (const float after = Overshoot(); std::abs(after) > std::abs(before)) {
        scroll -= (after - before) * std::abs(after) / (std::abs(after) + SoftEnd);
    }
    if (Time::UnscaledDelta() > 0) {
        speed = glm::mix(distance / Time::UnscaledDelta(), speed, Decay(SpeedFollow));
    }
}

void ScrollView::OnDragEnd() {
    isDragged = false;
}

// Half of the way is taken at once and the rest glides, no further than an end.
void ScrollView::OnWheel(float notches) {
    const float target = std::clamp(scroll + speed / Friction - notches * WheelStep, 0.0f, MaxScroll());
    const float atOnce = (target - scroll) / 2;
    scroll += atOnce;
    speed = atOnce * Friction;
}

void ScrollView::CentreOn(const Object& item) {
    for (const Object* above = item.Parent(); above && above != &Owner(); above = above->Parent()) {
        if (auto* grid = above->GetComponent<Grid>()) {
            grid->Reposition();
        }
    }
    OnLayout();
    Affine toView;
    for (const Object* object = &item; object && object != &Owner(); object = object->Parent()) {
        toView = object->LocalTransform() * toView;
    }
    MoveRelative(Owner().Box().Centre() - toView * item.Box().Centre());
}

float ScrollView::MaxScroll() const {
    const Vec2 excess = content ? BoundsOf(*content).Size() + 2 * padding - Owner().size : Vec2(0);
    return std::max(0.0f, direction == Direction::Vertical ? excess.y : excess.x);
}

void ScrollView::SetScroll(float distance) {
    scroll = std::clamp(distance, 0.0f, MaxScroll());
    speed = 0;
    OnLayout();
}

float ScrollView::Overshoot() const {
    return scroll - std::clamp(scroll, 0.0f, MaxScroll());
}

}  // namespace VeskGame

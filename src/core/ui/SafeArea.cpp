/*
 * Turns the screen's safe area into a top and a bottom inset, and moves an object's anchor or
 * stretch inwards by them. OnCreate picks the one to move, and ShiftInwards changes the inset from
 * screen pixels to canvas pixels.
 */
#include "core/ui/SafeArea.h"

#include <utility>

#include "runtime/scene/FieldList.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Anchor.h"

namespace VeskGame {
namespace {

/// In canvas pixels, for something held at the top of its frame (1) or at the bottom (0).
float ShiftInwards(float relativeHeight) {
    const Edge2 edges = SafeAreaScreen::GetSafeEdge2();
    const int pixels = relativeHeight == 1 ? -edges.top : edges.bottom;
    // Canvas and screen are scaled by their widths. With a canvas half as wide as the screen, a
    // top band of 60 pixels gives -30.
    return static_cast<float>(pixels) * Screen::CanvasWidth / Screen::Size().x;
}

}  // namespace

namespace SafeAreaScreen {

Rect GetSafeArea() {
    return Screen::SafeArea();
}

Edge2 GetSafeEdge2() {
    const Rect area = GetSafeArea();
    const int bottom = static_cast<int>(area.min.y);
    // The top band is what remains of the height: 2000 less an area of 1900 and a bottom of 40
    // leaves 60.
    return {static_cast<int>(Screen::Size().y) - static_cast<int>(area.Size().y) - bottom, bottom};
}

}  // namespace SafeAreaScreen

REGISTER_COMPONENT(SafeAreaAnchor);

void SafeAreaAnchor::Fields(FieldList& fields) {
    fields.Add("isIgnoreTop", isIgnoreTop);
    fields.Add("isIgnoreBottom", isIgnoreBottom);
    fields.Add("isApplied", isApplied);
}

void SafeAreaAnchor::OnCreate() {
    // The flag is a saved field and the shift is added to the offset, so a second run would move
    // the object twice.
    if (std::exchange(isApplied, true)) {
        return;
    }
    if (auto* anchor = Owner().GetComponent<Anchor>()) {
        SetUIAnchorOffset(*anchor);
    } else if (auto* stretch = Owner().GetComponent<Stretch>()) {
        SetAnchorAbsolute(*stretch);
    }
}

void SafeAreaAnchor::SetUIAnchorOffset(Anchor& anchor) const {
    const float height = ShareOf(anchor.side).y;
    // An anchor at mid-height, or at any share but 0 and 1, stays where it is.
    if ((height == 1 && !isIgnoreTop) || (height == 0 && !isIgnoreBottom)) {
        anchor.offset.y += ShiftInwards(height);
    }
}

void SafeAreaAnchor::SetAnchorAbsolute(Stretch& stretch) const {
    const auto isAtEdge = [](const Stretch::Edge& edge) { return edge.relative == 0 || edge.relative == 1; };
    if (!isAtEdge(stretch.top) || !isAtEdge(stretch.bottom) || stretch.top.relative < stretch.bottom.relative) {
        return;
    }
    if (!isIgnoreTop) {
        stretch.top.absolute += ShiftInwards(stretch.top.relative);
    }
    if (!isIgnoreBottom) {
        stretch.bottom.absolute += ShiftInwards(stretch.bottom.relative);
    }
}

}  // namespace VeskGame

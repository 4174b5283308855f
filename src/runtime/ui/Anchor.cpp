/*
 * Places objects against a frame whenever they activate or layout runs, writing x and y in the
 * parent's space and leaving z alone. `Anchor` puts its object at one point of the frame, while
 * `Stretch` overwrites the size as well.
 */
#include "runtime/ui/Anchor.h"

#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

/// In the parent's space. The screen counts as centred on the parent, so moving the parent moves what it holds.
Rect FrameOf(const Object& object) {
    const Camera* camera = Camera::Of(object);
    if (object.Parent()->size != Vec2(0) || !camera) {
        return object.Parent()->Box();
    }
    return Rect::Around(Vec2(0), camera->View().Size());
}

}  // namespace

/// Either the length alone, or [relative, absolute].
void ReadField(const DataNode& node, Object&, Stretch::Edge& edge) {
    // A lone length keeps the share that the edge already has: -10 for the right edge leaves its
    // share at 1 and ends the box 10 short of the frame.
    edge = node.IsScalar() ? Stretch::Edge{edge.relative, node.AsFloat()}
                           : Stretch::Edge{node.AsVec2().x, node.AsVec2().y};
}

REGISTER_COMPONENT(Anchor);
REGISTER_COMPONENT(Stretch);

Vec2 ShareOf(Side side) {
    const int index = static_cast<int>(side);
    // Relies on the order of `Side`, three to a row from the bottom: `Left` is 3, which gives (0,
    // 1) / 2 = (0, 0.5).
    return Vec2(index % 3, index / 3) / 2.0f;
}

void Anchor::Fields(FieldList& fields) {
    fields.Add("side", side);
    fields.Add("offset", offset);
}

void Anchor::OnLayout() {
    Owner().position = {FrameOf(Owner()).At(ShareOf(side)) + offset, Owner().position.z};
}

void Stretch::Fields(FieldList& fields) {
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("bottom", bottom);
    fields.Add("top", top);
}

void Stretch::OnLayout() {
    Object& object = Owner();
    const Rect frame = FrameOf(object);
    const Rect box{frame.At({left.relative, bottom.relative}) + Vec2(left.absolute, bottom.absolute),
                   frame.At({right.relative, top.relative}) + Vec2(right.absolute, top.absolute)};
    object.size = box.Size();
    object.position = {box.At(object.pivot), object.position.z};
}

}  // namespace VeskGame

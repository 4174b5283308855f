#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

struct Message;

/// Pans the room camera while the pointer drags on the window's touch area.
class BuildingCamera : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;

    /// A position on the edge is still inside.
    bool CheckBounds(Vec2 position) const;

private:
    /// At this speed the room stays under the pointer, whatever the frame rate.
    static constexpr float PointerSpeed = 50;

    void OnSetupCameraTouch(const Message& message);
    void OnResetCamera();

    float moveSpeed = PointerSpeed;
    /// How far it may go from the origin, to either side.
    Vec2 bounds{1};
    Ref<Object> UITouchLimitArea;
};

}  // namespace VeskGame

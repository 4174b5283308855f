#pragma once

#include "runtime/animation/Tween.h"

namespace VeskGame {

/// Moves its object in the parent's space. Its z stays.
class TweenPosition : public Tween {
public:
    /// Moves an object from where it is to a point of the world.
    static TweenPosition& MoveTo(Object& object, Vec2 worldPoint, float duration, Easing easing, float delay = 0);

    void Fields(FieldList& fields) override;

    Vec2 from{0};
    Vec2 to{0};

protected:
    void OnUpdate(float factor, bool finished) override;
};

}  // namespace VeskGame

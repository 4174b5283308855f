#pragma once

#include "runtime/animation/Tween.h"

namespace VeskGame {

/// Turns its object, in degrees counter-clockwise.
class TweenRotation : public Tween {
public:
    void Fields(FieldList& fields) override;

    float from = 0;
    float to = 0;

protected:
    void OnUpdate(float factor, bool finished) override;
};

}  // namespace VeskGame

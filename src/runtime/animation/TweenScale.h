/*
 * Declares a tween between two scales, which holds the scale at 1 until either is changed.
 */
#pragma once

#include "runtime/animation/Tween.h"

namespace VeskGame {

/// Scales its object.
class TweenScale : public Tween {
public:
    void Fields(FieldList& fields) override;

    Vec2 from{1};
    Vec2 to{1};

protected:
    void OnUpdate(float factor, bool finished) override;
};

}  // namespace VeskGame

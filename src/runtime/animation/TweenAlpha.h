#pragma once

#include "runtime/animation/Tween.h"

namespace VeskGame {

/// Fades its object and all beneath it.
class TweenAlpha : public Tween {
public:
    void Fields(FieldList& fields) override;

    float from = 0;
    float to = 1;

protected:
    void OnUpdate(float factor, bool finished) override;
};

}  // namespace VeskGame

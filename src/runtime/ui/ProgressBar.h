#pragma once

#include "runtime/graphics/Sprite.h"

namespace VeskGame {

/// Shows a value from 0 to 1 by filling a sprite, and by moving a thumb along that sprite's box.
class ProgressBar : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override { SetValue(value); }
    void OnLayout() override;

    float Value() const { return value; }
    /// Held between 0 and 1, and rounded to the nearest step. No handler runs.
    void SetValue(float newValue);

    Ref<Sprite> foreground;
    Ref<Object> thumb;
    /// How many values there are, counting both ends; below 2 there is no limit.
    int steps = 0;

private:
    float value = 0;
};

}  // namespace VeskGame

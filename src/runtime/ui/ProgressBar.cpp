/*
 * Holds a value between 0 and 1, snapped to a step where there are steps, and hands it to the
 * sprite's fill. The layout pass then puts the thumb at the same share of the sprite's box.
 */
#include "runtime/ui/ProgressBar.h"

#include <algorithm>

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Fields(FieldList& fields) {
    fields.Add("foreground", foreground);
    fields.Optional("thumb", thumb);
    fields.Add("steps", steps);
    fields.Add("value", value);
}

void ProgressBar::OnLayout() {
    if (foreground && thumb) {
        const Object& track = foreground->Owner();
        const Vec2 point = track.WorldTransform() * track.Box().At({value, 0.5f});
        // By way of world space, since the thumb and the track may have different parents.
        thumb->position.x = (thumb->Parent()->WorldTransform().Inverse() * point).x;
    }
}

void ProgressBar::SetValue(float newValue) {
    value = std::isnan(newValue) ? 0 : std::clamp(newValue, 0.0f, 1.0f);
    if (steps > 1) {
        const auto gaps = static_cast<float>(steps - 1);
        // With 5 steps there are 4 gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
        value = std::round(value * gaps) / gaps;
    }
    if (foreground) {
        foreground->fill = value;
    }
}

}  // namespace VeskGame

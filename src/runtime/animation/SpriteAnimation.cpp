/*
 * Counts frames in unscaled time and puts the current one on the Sprite of the same object.
 */
#include "runtime/animation/SpriteAnimation.h"

#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Fields(FieldList& fields) {
    fields.Add("frames", frames);
    fields.Add("framesPerSecond", framesPerSecond);
    fields.Add("loop", loops);
}

void SpriteAnimation::OnAnimate() {
    frame += std::max(framesPerSecond, 0.0f) * Time::UnscaledDelta();
    // With no frames the division in std::fmod would be by zero.
    if (loops && !frames.empty()) {
        frame = std::fmod(frame, static_cast<float>(frames.size()));
    }
    Show();
}

void SpriteAnimation::ResetToBeginning() {
    frame = 0;
    Show();
}

void SpriteAnimation::Show() const {
    if (auto* sprite = Owner().GetComponent<Sprite>(); sprite && !frames.empty()) {
        // Dropping the fraction picks the frame: 2.7 shows number 2. Without a loop the count runs
        // past the end, and the last frame stays.
        sprite->image = frames[std::min(static_cast<size_t>(frame), frames.size() - 1)];
    }
}

}  // namespace VeskGame

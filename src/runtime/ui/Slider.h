#pragma once

#include "runtime/ui/HitBox.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

/// A progress bar that the player sets by pressing and dragging in its object's box.
class Slider : public ProgressBar {
public:
    void OnCreate() override;
    void OnTick() override;

    /// Runs when the player changes the value.
    Event<float> onChange;

private:
    void FollowPointer();

    Ref<HitBox> hitBox;
};

}  // namespace VeskGame

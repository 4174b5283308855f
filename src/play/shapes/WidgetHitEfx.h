#pragma once

#include "play/shapes/WidgetEfxBase.h"

namespace VeskGame {

/// Shows an effect where its shape first lands.
class WidgetHitEfx : public WidgetEfxBase {
public:
    void OnCollisionEnter(const Collision& collision) override;

    bool IsPlayed = false;
};

}  // namespace VeskGame

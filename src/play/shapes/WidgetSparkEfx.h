#pragma once

#include "play/shapes/WidgetEfxBase.h"

namespace VeskGame {

/// Shows an effect wherever something strikes its shape.
class WidgetSparkEfx : public WidgetEfxBase {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace VeskGame

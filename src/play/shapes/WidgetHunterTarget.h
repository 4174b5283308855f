#pragma once

#include "play/shapes/WidgetHunterBase.h"

namespace VeskGame {

/// Holds a target once its shape has stayed on the target's centre for a moment. A shape that has failed holds none.
class WidgetHunterTarget : public WidgetHunterBase {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override;
    void ResetPrey() override;

    float GotPreyTime = 0;

private:
    void OnHunterUpdate() override;
    /// Also tells the target, so that it shows whether it is held.
    void RefresEfx() override;
    WidgetPreyTarget* Target() const;
    bool HasShapeFailed() const;
};

}  // namespace VeskGame

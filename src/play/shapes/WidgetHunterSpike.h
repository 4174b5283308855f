#pragma once

#include "play/shapes/WidgetHunterBase.h"

namespace VeskGame {

class Tween;

/// Winces when its shape touches a spike, and then fails the level.
class WidgetHunterSpike : public WidgetHunterBase {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void RefresEfx() override;
    void OnHurtFinished();

    Ref<Tween> hurtTweener;
};

}  // namespace VeskGame

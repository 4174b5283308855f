#pragma once

#include "play/shapes/WidgetEfxBase.h"

namespace VeskGame {

class Skeleton;

/// Breaks its egg at a hard knock, which fails the level.
class WidgetEggEfx : public WidgetEfxBase {
public:
    void Fields(FieldList& fields) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// An egg breaks only once.
    void Break(Vec3 point);

    bool IsPlayed = false;

private:
    Ref<Skeleton> eggSkeleton;
};

}  // namespace VeskGame

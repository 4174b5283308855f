#pragma once

#include "economy/items/SkinnedSceneRoot.h"

namespace VeskGame {

class Camera;

/// The base of the root component of a scene with a play field.
class BattleRootBase : public SkinnedSceneRoot {
public:
    void Fields(FieldList& fields) override;

    Ref<Camera> battleCamera;
    /// The parent of every shape.
    Ref<Object> goBattleRoot;
};

}  // namespace VeskGame

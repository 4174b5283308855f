#pragma once

#include "play/scene/BattleRootBase.h"

namespace VeskGame {

/// The root of the editor's scene.
class GateEditorRoot : public BattleRootBase {
public:
    /// The background stays as it was when the scene loaded.
    void OnBegin() override {}
};

}  // namespace VeskGame

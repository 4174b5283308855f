#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// The top of the UI. The first one is kept across scenes, and any later one removes itself.
class UiRoot : public Component {
public:
    void OnCreate() override;
};

}  // namespace VeskGame

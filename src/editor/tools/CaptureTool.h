#pragma once

#include "runtime/scene/Application.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// The screenshot program: the game's runtime in a scene and a data folder of its own.
AppInfo CaptureToolInfo();

/// Sets up the texts for the screenshot scene, which has none of the game's managers.
class CaptureTool : public Component {
public:
    void OnCreate() override;
};

}  // namespace VeskGame

#pragma once

#include "core/app/ToolSingletonMono.h"

namespace VeskGame {

/// Starts the social service, and tells it whenever the game comes to the front.
class FacebookManager : public ToolSingletonMono<FacebookManager> {
public:
    void Setup() override;
    void OnAppPause(bool isPaused) override;
    void ActiveFB();
};

}  // namespace VeskGame

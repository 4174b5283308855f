#pragma once

#include "core/app/ToolSingletonMono.h"

namespace VeskGame {

/// The game's entry: it sets up the managers, asks before quitting, and saves on pause and quit.
class Main : public ToolSingletonMono<Main> {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnLateTick() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

private:
    void SetupManagers();
    void AnnounceReady();
};

}  // namespace VeskGame

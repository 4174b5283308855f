#pragma once

#include "core/app/ToolSingletonMono.h"

namespace VeskGame {

class HttpActionItem;

/// Asks the game server for the version limits, its clock, the ad thresholds and the promotions: at start-up, and each
/// time the game comes back. A check that fails changes nothing.
class VersionCheckManager : public ToolSingletonMono<VersionCheckManager> {
public:
    void OnCreate() override;
    void OnAppPause(bool isPaused) override;

    void CheckVersion();

private:
    void OnCheckVersionRes(const HttpActionItem& slot);
};

}  // namespace VeskGame

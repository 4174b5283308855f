#pragma once

#include "core/app/ToolSingletonMono.h"

namespace VeskGame {

/// Holds the place of an install-attribution service, which is never started.
class AppsFlyerManager : public ToolSingletonMono<AppsFlyerManager> {
public:
    void Setup() override;
    void InitAppsFlyer() {}
};

}  // namespace VeskGame

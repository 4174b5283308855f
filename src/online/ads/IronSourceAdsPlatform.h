#pragma once

#include "online/ads/AdsPlatformBase.h"

namespace VeskGame {

/// The platform over the ad-mediation service: starts it, then names and loads every unit.
class IronSourceAdsPlatform : public AdsPlatformBase {
public:
    void Setup() override;
    void OnAppPause(bool isPaused) override;
};

}  // namespace VeskGame

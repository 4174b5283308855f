#pragma once

#include "online/ads/AdsItemBase.h"

namespace VeskGame {

/// The banner at the bottom of the screen, which is loaded once and starts hidden.
class IronSourceItemBanner : public AdsItemBase {
public:
    void OnCreate() override { AdsType = AdsTypes::Banner; }
    void LoadAd() override;
    bool IsLoaded() const override { return true; }
    void ShowAd() override;
    void HideAd() override;
};

}  // namespace VeskGame

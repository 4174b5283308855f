#pragma once

#include "online/ads/AdsItemBase.h"

namespace VeskGame {

struct AdEvent;

/// The full-screen ad between levels. The end of each one loads the next.
class IronSourceItemInterstitial : public AdsItemBase {
public:
    void OnCreate() override { AdsType = AdsTypes::Interstitial; }
    void LoadAd() override;
    bool IsLoaded() const override;
    void ShowAd() override;

private:
    void OnAdEvent(const AdEvent& event);
    void EndShow(ShowResultTypes result);
};

}  // namespace VeskGame

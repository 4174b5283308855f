#pragma once

#include "runtime/scene/Object.h"
#include "runtime/services/AdService.h"

namespace VeskGame {

/// Serves for an ad-mediation service with tips for the game. It always has an ad, except while it shows one.
class StandInAds : public AdService, public Tracked {
public:
    void SetBannerShown(bool isShown) override;
    void LoadBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return isInterstitialLoaded && !isShowing; }
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return !isShowing; }
    void ShowRewarded() override;

private:
    void ShowCard(const Callback<const AdEvent&>& raise, Callback<> grantReward);
    void SetShowing(bool showing);

    Ref<Object> banner;
    bool isInterstitialLoaded = false;
    bool isShowing = false;
    size_t cardsShown = 0;
};

}  // namespace VeskGame

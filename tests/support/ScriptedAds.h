#pragma once

#include <memory>

#include "runtime/services/AdService.h"

namespace VeskGame {

class Harness;

/// An ad service that shows nothing: a show stays open until the test ends it.
class ScriptedAds : public AdService {
public:
    /// Has the harness use one in place of the stand-in, from its next start on.
    static std::shared_ptr<ScriptedAds> UseIn(Harness& harness);

    /// Whether there are ads of both kinds, as there are at first.
    void SetReady(bool ready);
    bool IsShowing() const { return showing != nullptr; }

    // The ways in which the open show ends. Each throws when there is none.
    void Finish();
    void Skip();
    /// Reports the failure, and never closes.
    void Fail();

    void SetBannerShown(bool isShown) override { isBannerShown = isShown; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return isReady; }
    void ShowInterstitial() override { Open(onInterstitial); }
    bool IsRewardedAvailable() const override { return isReady; }
    void ShowRewarded() override { Open(onRewarded); }

    bool isBannerShown = false;
    int interstitialLoads = 0;
    int shows = 0;

private:
    using Listener = Callback<const AdEvent&>;

    void Open(const Listener& listener);
    const Listener& EndShow();

    bool isReady = true;
    const Listener* showing = nullptr;
};

}  // namespace VeskGame

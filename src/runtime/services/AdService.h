#pragma once

#include <string>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// Something that happened to an ad.
struct AdEvent {
    enum class Type { Loaded, LoadFailed, AvailabilityChanged, Opened, ShowFailed, Clicked, Rewarded, Closed };

    Type type = Type::Loaded;
    /// Why it failed.
    int code = 0;
    std::string description;
};

/// An ad-mediation service, whose events arrive on the main thread. This base serves a platform that has no ads.
class AdService {
public:
    static constexpr const char* BannerUnit = "banner";
    static constexpr const char* InterstitialUnit = "interstitial";
    static constexpr const char* RewardedUnit = "rewarded";

    virtual ~AdService() = default;

    virtual void ValidateIntegration() {}
    virtual void Start(const std::string& /*appKey*/) {}
    virtual void SetPaused(bool /*isPaused*/) {}

    /// A banner of the standard size, at the bottom of the screen.
    virtual void LoadBanner() {}
    virtual void SetBannerShown(bool /*isShown*/) {}

    /// Each load serves one show.
    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial() {}

    /// The service loads rewarded videos by itself.
    virtual bool IsRewardedAvailable() const { return false; }
    virtual void ShowRewarded() {}

    Callback<const AdEvent&> onBanner;
    /// A show that fails may or may not be closed afterwards.
    Callback<const AdEvent&> onInterstitial;
    Callback<const AdEvent&> onRewarded;
};

}  // namespace VeskGame

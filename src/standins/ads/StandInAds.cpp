/*
 * Answers ad requests on the spot and reports the outcome as events. Interstitial and rewarded ads
 * both go through ShowCard, which allows one card at a time and turns its callbacks into events.
 */
#include "standins/ads/StandInAds.h"

#include "runtime/graphics/Camera.h"
#include "runtime/scene/Templates.h"
#include "standins/ads/StandInAdCard.h"

namespace VeskGame {
namespace {

/// What lies beneath the UI camera outlasts every scene and window, as an ad does.
Object* AddToScreen(const std::string& path) {
    const Camera* camera = Camera::Ui();
    return camera ? Templates::Instantiate(path, camera->Owner()) : nullptr;
}

}  // namespace

void StandInAds::LoadBanner() {
    onBanner({AdEvent::Type::Loaded});
}

void StandInAds::SetBannerShown(bool isShown) {
    // Made when first shown and then only switched on and off. If there was no UI camera, the next
    // call tries again.
    if (isShown && !banner) {
        banner = AddToScreen("StandIns/AdBanner");
    }
    SetActive(banner, isShown);
}

void StandInAds::LoadInterstitial() {
    isInterstitialLoaded = true;
    onInterstitial({AdEvent::Type::Loaded});
}

void StandInAds::ShowInterstitial() {
    isInterstitialLoaded = false;
    ShowCard(onInterstitial, nullptr);
}

void StandInAds::ShowRewarded() {
    ShowCard(onRewarded, Bind(this, [this] { onRewarded({AdEvent::Type::Rewarded}); }));
}

void StandInAds::ShowCard(const Callback<const AdEvent&>& raise, Callback<> grantReward) {
    const Object* card = isShowing ? nullptr : AddToScreen("StandIns/AdCard");
    if (!card) {
        raise({AdEvent::Type::ShowFailed, 1, "no card can be shown now"});
        return;
    }
    const auto close = [this, raise] {
        // Whoever hears the result finds the next ad ready.
        SetShowing(false);
        raise({AdEvent::Type::Closed});
    };
    // The first card gets tip number 0, the next one 1.
    card->GetComponent<StandInAdCard>()->Open(cardsShown++, std::move(grantReward), Bind(this, close));
    SetShowing(true);
    raise({AdEvent::Type::Opened});
}

void StandInAds::SetShowing(bool showing) {
    isShowing = showing;
    // Raised for interstitials too, since they share isShowing and so block rewarded ads while
    // they are open.
    onRewarded({AdEvent::Type::AvailabilityChanged});
}

}  // namespace VeskGame

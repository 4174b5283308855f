/*
 * Loads one banner and then merely switches its visibility. ShowAd and HideAd do not ask whether
 * the load has succeeded, and the banner's events are logged without changing any state here.
 */
#include "online/ads/IronSourceItemBanner.h"

#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/AdService.h"
#include "runtime/services/Services.h"

namespace VeskGame {

REGISTER_COMPONENT(IronSourceItemBanner);

void IronSourceItemBanner::LoadAd() {
    AdsItemBase::LoadAd();
    auto& service = Services::Get<AdService>();
    // Set before the load, so that its first event is heard. The lambda captures nothing and so
    // does not depend on this item's lifetime.
    service.onBanner = [](const AdEvent& event) {
        Log::Info("IronSourceItemBanner:{}, code : {}, description : {}", NameOf(event.type), event.code,
                  event.description);
    };
    service.LoadBanner();
    service.SetBannerShown(false);
}

void IronSourceItemBanner::ShowAd() {
    Log::Info("IronSourceItemBanner:ShowAd");
    Services::Get<AdService>().SetBannerShown(true);
}

void IronSourceItemBanner::HideAd() {
    Log::Info("IronSourceItemBanner:HideAd");
    Services::Get<AdService>().SetBannerShown(false);
}

}  // namespace VeskGame

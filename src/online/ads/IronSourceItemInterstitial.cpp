/*
 * Runs the interstitial as a cycle of load, show and report. LoadAd hooks OnAdEvent to the service
 * and asks for the first ad; after that EndShow, reached from a failed or closed show, asks for
 * the next one and reports the result. Loaded and opened events are logged and change nothing.
 */
#include "online/ads/IronSourceItemInterstitial.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/AdService.h"
#include "runtime/services/Services.h"

namespace VeskGame {

REGISTER_COMPONENT(IronSourceItemInterstitial);

void IronSourceItemInterstitial::LoadAd() {
    AdsItemBase::LoadAd();
    auto& service = Services::Get<AdService>();
    service.onInterstitial = Bind(this, &IronSourceItemInterstitial::OnAdEvent);
    service.LoadInterstitial();
}

bool IronSourceItemInterstitial::IsLoaded() const {
    return Services::Get<AdService>().IsInterstitialReady();
}

void IronSourceItemInterstitial::ShowAd() {
    if (IsLoaded()) {
        Services::Get<AdService>().ShowInterstitial();
    } else {
        // With no ad ready the failure is reported from inside this call, before ShowAd returns.
        // It also requests a load, which is how the item recovers after a LoadFailed event, since
        // that event is logged without a retry.
        EndShow(ShowResultTypes::Failed);
    }
}

void IronSourceItemInterstitial::OnAdEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEvent::Type::Loaded:
            Log::Info("IronSourceItemInterstitial:InterstitialAdReadyEvent");
            break;
        case AdEvent::Type::LoadFailed:
            Log::Info("IronSourceItemInterstitial:InterstitialAdLoadFailedEvent, code : {}, description : {}",
                      event.code, event.description);
            break;
        case AdEvent::Type::Opened:
            Log::Info("IronSourceItemInterstitial:InterstitialAdShowSucceededEvent");
            break;
        case AdEvent::Type::ShowFailed:
            Log::Info("IronSourceItemInterstitial:InterstitialAdShowFailedEvent, code : {}, description : {}",
                      event.code, event.description);
            EndShow(ShowResultTypes::Failed);
            break;
        case AdEvent::Type::Closed:
            EndShow(ShowResultTypes::Finished);
            break;
        default:
            break;
    }
}

void IronSourceItemInterstitial::EndShow(ShowResultTypes result) {
    // The next load is requested before the report, so it is already under way when the receiver
    // of the result runs.
    Services::Get<AdService>().LoadInterstitial();
    Report(result);
}

}  // namespace VeskGame

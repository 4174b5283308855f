/*
 * Turns the service's rewarded-video events into one result per show. LastShowResult carries the
 * state between events: ShowAd and Opened clear it, Rewarded sets it to Finished, and Closed reads
 * it to choose the result. LoadAd requests no video; a change of availability is announced on the
 * message bus, where buttons and dialogs refresh themselves.
 */
#include "online/ads/IronSourceItemRewarded.h"

#include "core/events/MessageBus.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/AdService.h"
#include "runtime/services/Services.h"

namespace VeskGame {

REGISTER_COMPONENT(IronSourceItemRewarded);

void IronSourceItemRewarded::LoadAd() {
    AdsItemBase::LoadAd();
    Services::Get<AdService>().onRewarded = Bind(this, &IronSourceItemRewarded::OnAdEvent);
}

bool IronSourceItemRewarded::IsLoaded() const {
    return Services::Get<AdService>().IsRewardedAvailable();
}

void IronSourceItemRewarded::ShowAd() {
    LastShowResult = ShowResultTypes::None;
    Services::Get<AdService>().ShowRewarded();
}

void IronSourceItemRewarded::OnAdEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEvent::Type::AvailabilityChanged:
            Log::Info("IronSourceItemRewarded:RewardedVideoAvailabilityChangedEvent, value = {}", FlagText(IsLoaded()));
            SendAction(AppActionId::THIRD_REWARD_ADS_CHANGED);
            break;
        case AdEvent::Type::Opened:
            LastShowResult = ShowResultTypes::None;
            break;
        case AdEvent::Type::Rewarded:
            // Earning the reward is noted here but not reported yet; the result goes out when the
            // video closes.
            LastShowResult = ShowResultTypes::Finished;
            break;
        case AdEvent::Type::ShowFailed:
            Log::Info("IronSourceItemRewarded:RewardedVideoAdShowFailedEvent, code :  {}, description : {}", event.code,
                      event.description);
            Report(ShowResultTypes::Failed);
            break;
        case AdEvent::Type::Closed:
            // A video closed after its Rewarded event reports Finished, and one closed early
            // reports Skipped. The state is cleared after the report, because a result callback
            // may still ask IsFinished.
            Report(IsFinished() ? ShowResultTypes::Finished : ShowResultTypes::Skipped);
            LastShowResult = ShowResultTypes::None;
            break;
        default:
            break;
    }
}

}  // namespace VeskGame

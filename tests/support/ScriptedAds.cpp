/*
 * Runs ad shows by hand: Open keeps the show's listener, and EndShow releases it for the last
 * event.
 */
#include "support/ScriptedAds.h"

#include "runtime/services/Services.h"
#include "support/Harness.h"

namespace VeskGame {

std::shared_ptr<ScriptedAds> ScriptedAds::UseIn(Harness& harness) {
    auto ads = std::make_shared<ScriptedAds>();
    // The earlier provider runs first, so that this service replaces the one it provides.
    harness.provideServices = [provideOthers = harness.provideServices, ads] {
        provideOthers();
        Services::Provide<AdService>(ads);
    };
    return ads;
}

void ScriptedAds::SetReady(bool ready) {
    isReady = ready;
    onRewarded({AdEvent::Type::AvailabilityChanged});
}

void ScriptedAds::Finish() {
    // A reward is reported before the close; an interstitial only closes.
    if (showing == &onRewarded) {
        onRewarded({AdEvent::Type::Rewarded});
    }
    Skip();
}

void ScriptedAds::Skip() {
    EndShow()({AdEvent::Type::Closed});
}

void ScriptedAds::Fail() {
    EndShow()({AdEvent::Type::ShowFailed, 7, "scripted"});
}

void ScriptedAds::Open(const Listener& listener) {
    ++shows;
    showing = &listener;
    listener({AdEvent::Type::Opened});
}

const ScriptedAds::Listener& ScriptedAds::EndShow() {
    if (!showing) {
        throw std::runtime_error("no ad is showing");
    }
    // The show is over before its last event goes out, so a listener may open the next ad from
    // there.
    return *std::exchange(showing, nullptr);
}

}  // namespace VeskGame

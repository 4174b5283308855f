/*
 * Collects the ad units beneath the platform's object once, and finds them by the kind that
 * `KindFor` gives for a placement.
 */
#include "online/ads/AdsPlatformBase.h"

#include <algorithm>

#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using PlaceTypes = AdsItemBase::PlaceTypes;
using AdsTypes = AdsItemBase::AdsTypes;

AdsTypes KindFor(PlaceTypes place) {
    switch (place) {
        case PlaceTypes::Banner:
            return AdsTypes::Banner;
        case PlaceTypes::Interstitial:
            return AdsTypes::Interstitial;
        case PlaceTypes::Reward:
            return AdsTypes::Reward;
        case PlaceTypes::Native:
            return AdsTypes::Native;
        // Any other place, such as `None`, is logged and treated as a reward, so a lookup may
        // still return a unit.
        default:
            Log::Warning("未知版位自动弹出广告!{}", NameOf(place));
            return AdsTypes::Reward;
    }
}

}  // namespace

void AdsPlatformBase::Setup() {
    // A repeated setup keeps the list, as a second walk would add each unit twice.
    if (!AdsItems.empty()) {
        return;
    }
    for (const Object* object : Owner().Descendants()) {
        if (auto* item = object->GetComponent<AdsItemBase>()) {
            AdsItems.emplace_back(item);
        }
    }
}

bool AdsPlatformBase::IsLoaded(PlaceTypes place) const {
    const AdsItemBase* item = GetAdsItem(place);
    return item && item->IsLoaded();
}

AdsItemBase* AdsPlatformBase::GetAdsItem(PlaceTypes place) const {
    // When several units share a kind, the first one collected is used.
    const auto found = std::ranges::find(AdsItems, KindFor(place), [](const auto& item) { return item->AdsType; });
    return found == AdsItems.end() ? nullptr : found->Get();
}

}  // namespace VeskGame

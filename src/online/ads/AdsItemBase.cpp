/*
 * Handles one show request at a time: `ShowAd` opens it, and the first `Report` closes it and runs
 * the callback.
 */
#include "online/ads/AdsItemBase.h"

#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {

void AdsItemBase::LoadAd() {
    if (AdUnitId.empty()) {
        Log::Error("未知广告Id错误！{} {}", NameOf(AdsType), AdUnitId);
    }
}

void AdsItemBase::ShowAd(PlaceTypes place, WidgetAdRewardData bonus) {
    LastShowResult = ShowResultTypes::None;
    LastPlaceType = place;
    Bonus = std::move(bonus);
    isAwaitingResult = true;
    if (IsLoaded()) {
        ShowAd();
    } else {
        Report(ShowResultTypes::Failed);
    }
}

void AdsItemBase::Report(ShowResultTypes result) {
    // Clearing the flag before the callback runs makes a repeated report of the same request do
    // nothing.
    if (std::exchange(isAwaitingResult, false)) {
        LastShowResult = result;
        AdsResultCallback(*this);
    }
}

}  // namespace VeskGame

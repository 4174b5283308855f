#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientRWTablePushAD.h"
#include "online/ads/AdsItemBase.h"

namespace VeskGame {

/// The rules of advertising: which ad may show now, how it is shown, and which promotions are stored.
class AdsProxy : public DataProxyBase {
public:
    using PlaceTypes = AdsItemBase::PlaceTypes;

    void Setup() override;

    /// An interstitial is due by the count of wins, or without `checkWin` of failures; `isForce` skips the count.
    bool IsEnablePopupAds(PlaceTypes place, bool checkWin = true, bool isForce = false) const;
    bool IsInterstitialEnable(bool checkWin, bool isForce) const;

    /// The callback runs once, perhaps before this returns; `Bind` it to its window. An earlier request that the
    /// same unit has not answered yet fails.
    void ShowAds(PlaceTypes place, WidgetAdRewardData bonus, AdsItemBase::ResultCallback onResult);
    /// Repeats the unit's last request.
    void ShowAdsAgain(PlaceTypes place);
    void RefreshAdsBanner();
    void HideAdsBanner();

    /// The record of a video whose coins the reward dialog grants.
    static WidgetAdRewardData GenAdRewardCoinData(Ref<Object> sender, int coins);
    /// The record of an ad whose outcome the caller handles itself.
    static WidgetAdRewardData GenAdRewardOtherData(Ref<Object> sender);

    /// Replaces the stored promotions; when that fails the earlier ones stay.
    [[nodiscard]] bool SavePushAds(const std::vector<ClientRWTablePushAD>& pushAds);
    std::vector<ClientRWTablePushAD> GetPushAds() const;
    std::optional<ClientRWTablePushAD> GetPushAd(const std::string& id) const;

private:
    void OnSubscriptionChanged() { RefreshAdsBanner(); }
};

}  // namespace VeskGame

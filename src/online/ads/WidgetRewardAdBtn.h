#pragma once

#include <optional>

#include "core/ui/WidgetBase.h"
#include "online/ads/AdsItemBase.h"

namespace VeskGame {

/// A button that plays a rewarded video for coins, and shows whether one is ready.
class WidgetRewardAdBtn : public WidgetBase {
public:
    static constexpr auto AdsPlace = AdsItemBase::PlaceTypes::Reward;

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshThirdAds(); }

    int adsRewardCoin = 100;
    // Another component may set these two before the button's first frame.
    std::optional<WidgetAdRewardData> Bonus;
    AdsItemBase::ResultCallback AdsResultCallback;

private:
    void Setup();
    void RefreshThirdAds();
    void OnThirdAdsChanged() { RefreshThirdAds(); }
    void OnBtnAdsClick();
    void AdsResultCoin(AdsItemBase& ad);

    Ref<Object> goBtnAds;
    Ref<Object> goTipNew;
    Ref<Object> goTipNone;
};

}  // namespace VeskGame

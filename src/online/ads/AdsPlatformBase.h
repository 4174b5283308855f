#pragma once

#include <vector>

#include "online/ads/AdsItemBase.h"

namespace VeskGame {

/// The ad units beneath one object, found by the placement that they serve.
class AdsPlatformBase : public Component {
public:
    virtual void Setup();

    bool IsLoaded(AdsItemBase::PlaceTypes place) const;
    /// Null when no unit serves the placement.
    AdsItemBase* GetAdsItem(AdsItemBase::PlaceTypes place) const;

protected:
    std::vector<Ref<AdsItemBase>> AdsItems;
};

}  // namespace VeskGame

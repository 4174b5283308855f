#pragma once

#include "core/app/ToolSingletonMono.h"
#include "online/ads/AdsPlatformBase.h"

namespace VeskGame {

/// The way to the ad platform that the first scene chose.
class AdsManager : public ToolSingletonMono<AdsManager> {
public:
    void Fields(FieldList& fields) override;
    void Setup() override;

    bool IsLoaded(AdsItemBase::PlaceTypes place) const { return adsPlatform->IsLoaded(place); }
    AdsItemBase* GetAdsItem(AdsItemBase::PlaceTypes place) const { return adsPlatform->GetAdsItem(place); }

private:
    Ref<AdsPlatformBase> adsPlatform;
};

}  // namespace VeskGame

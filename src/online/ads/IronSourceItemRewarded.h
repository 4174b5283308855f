#pragma once

#include "online/ads/AdsItemBase.h"

namespace VeskGame {

struct AdEvent;

/// The video that the player asks for. It is finished when it closes after its reward event, and else skipped.
class IronSourceItemRewarded : public AdsItemBase {
public:
    void OnCreate() override { AdsType = AdsTypes::Reward; }
    void LoadAd() override;
    bool IsLoaded() const override;
    void ShowAd() override;

private:
    void OnAdEvent(const AdEvent& event);
};

}  // namespace VeskGame

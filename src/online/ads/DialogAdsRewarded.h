#pragma once

#include "core/ui/DialogBase.h"
#include "online/ads/WidgetAdRewardData.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// Grants the reward of the `WidgetAdRewardData` that it is opened with, and offers another video. Opened without
/// one, it tells that the video earned nothing.
class DialogAdsRewarded : public DialogBase {
public:
    DialogAdsRewarded() : DialogBase(PanelId::Dialog_AdsRewarded) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override;
    void Refresh() override { RefreshAds(); }

private:
    /// False when nothing was granted.
    [[nodiscard]] bool DrawGoodsReward(const WidgetAdRewardData& record);
    void RefreshAds();
    void OnAdsChanged() { RefreshAds(); }
    void OnBtnAgainClick();

    Ref<Object> goPanelRewardDiamond;
    Ref<Object> goPanelNoReward;
    Ref<Sprite> spriteCurrency;
    Ref<Label> labelAmount;
    Ref<Object> goPanelDismiss;
    Ref<Object> goPanelDismissAgain;
    Ref<Object> goBtnDismiss1;
    Ref<Object> goBtnDismiss2;
    Ref<Object> goBtnAgain;
};

}  // namespace VeskGame

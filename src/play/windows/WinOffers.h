#pragma once

#include <optional>
#include <vector>

#include "core/data/tables/ClientROTableShop.h"
#include "core/ui/WidgetBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

class AdsItemBase;
class Label;
class Sprite;

/// The one offer of the win window, chosen at random: a skin or a draw for a rewarded ad or, when no ad is ready,
/// following or sharing.
class WinOffers : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

    /// Run when the ad of an offer starts, and when that offer has run its course.
    Callback<> onAdStarted;
    Callback<> onDone;

    Ref<Object> CurrentAdRewardBtn;
    Ref<Object> CurrentInteractiveBtn;
    std::optional<ClientROTableShop> CurrentSkin;

private:
    void RandomInteractiveBtns();
    void RefreshInteractiveBtns();
    void OfferSkin();

    void BindAdButton(const Ref<Object>& button, const char* event);
    void AdsResult(const AdsItemBase& ad);
    void RentSkin();
    void Follow();
    void Share(const char* event);

    std::vector<Ref<Object>> goAdRewardList;
    std::vector<Ref<Object>> goInteractiveList;
    Ref<Object> goSkinBtnRoot;
    Ref<Object> goSkinBtn;
    Ref<Sprite> spriteSkin;
    Ref<Label> labelSkinPrice;
    Ref<Object> goGachaBtnRoot;
    Ref<Object> goGachaBtn;
    Ref<Object> goLotteryBtn;
    Ref<Object> goFollowBtn;
    Ref<Object> goShareBtn;
    Ref<Object> goShareRoutineBtn;
    Ref<Object> goShareTip;
};

}  // namespace VeskGame

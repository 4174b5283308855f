#pragma once

#include <string>

#include "online/ads/WidgetAdRewardData.h"
#include "runtime/base/Callback.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// One ad unit. It remembers its last show request, and gives each request exactly one result.
class AdsItemBase : public Component {
public:
    enum class PlaceTypes { None, Banner, Interstitial, Reward, Native };
    enum class AdsTypes { None, Interstitial, Reward, Native, Banner };
    enum class ShowResultTypes { None, Finished, Skipped, Failed };
    using ResultCallback = Callback<AdsItemBase&>;

    virtual void LoadAd();
    /// Whether a show can start now.
    virtual bool IsLoaded() const { return false; }
    virtual void ShowAd() {}
    virtual void HideAd() {}

    /// The one entry for a show request. A unit that is not loaded reports `Failed` before this returns.
    void ShowAd(PlaceTypes place, WidgetAdRewardData bonus);
    /// Ends the request that still waits for its result, if there is one.
    void Report(ShowResultTypes result);
    bool IsFinished() const { return LastShowResult == ShowResultTypes::Finished; }

    AdsTypes AdsType = AdsTypes::None;
    std::string AdUnitId;
    ResultCallback AdsResultCallback;
    ShowResultTypes LastShowResult = ShowResultTypes::None;
    PlaceTypes LastPlaceType = PlaceTypes::None;
    WidgetAdRewardData Bonus;
    int RequestsTry = 0;
    float CloseDelayTime = 1;

private:
    bool isAwaitingResult = false;
};

}  // namespace VeskGame

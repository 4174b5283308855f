/*
 * Decides whether an ad may show, passes show requests to the ad units and stores the promotions.
 * `IsEnablePopupAds` only answers the question; `ShowAds` does not ask it, so the caller must
 * check first. Interstitials follow the account's win and fail counts against the limits from
 * `Thresholds`, while the banner follows the subscription and is refreshed when that changes.
 */
#include "online/ads/AdsProxy.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "core/menu/LoginProxy.h"
#include "online/ads/AdsManager.h"
#include "online/net/NetBodyCheckVersion.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

// Without an account the player counts as no subscriber, and so may get ads.
bool IsSubscriber() {
    const auto account = GetProxy<AccountProxy>()->Account();
    return account && account->IsSubscriptionBool();
}

/// The server's last reply, or else the settings in the same form.
std::shared_ptr<NetBodyResCheckVersion> Thresholds() {
    auto thresholds = GetProxy<LoginProxy>()->Version;
    if (!thresholds) {
        thresholds = std::make_shared<NetBodyResCheckVersion>();
        thresholds->AdWinHold = Settings().InterstitialAfterWin;
        thresholds->AdWinGap = Settings().InterstitialIntervalWin;
        thresholds->AdFailHold = Settings().InterstitialAfterFail;
        thresholds->AdFailGap = Settings().InterstitialIntervalFail;
    }
    // `IsDue` divides by the gap, so a zero or negative one becomes 1, which makes each positive
    // count from the hold onwards due.
    thresholds->AdWinGap = std::max(thresholds->AdWinGap, 1);
    thresholds->AdFailGap = std::max(thresholds->AdFailGap, 1);
    return thresholds;
}

// With a hold of 3 and a gap of 2, the counts 3, 5 and 7 are due, but 4 is not, since (4 - 3) % 2
// is 1. A count of 0 is not due even when the hold is 0.
bool IsDue(std::int64_t count, int hold, int gap) {
    return count > 0 && count >= hold && (count - hold) % gap == 0;
}

}  // namespace

void AdsProxy::Setup() {
    AddAction(AppActionId::SUBSCRIPTION_CHANGED, this, &AdsProxy::OnSubscriptionChanged);
}

bool AdsProxy::IsEnablePopupAds(PlaceTypes place, bool checkWin, bool isForce) const {
    switch (place) {
        case PlaceTypes::Interstitial:
            // Here `isForce` skips the count, but neither the subscription nor the need for a
            // loaded ad.
            return !IsSubscriber() && IsInterstitialEnable(checkWin, isForce);
        case PlaceTypes::Reward:
            // A rewarded ad stays open to subscribers, and needs only a loaded unit.
            return AdsManager::Instance()->IsLoaded(place);
        case PlaceTypes::Banner:
        case PlaceTypes::Native:
            return !IsSubscriber();
        default:
            Log::Warning("未知广告格式错误！{}", NameOf(place));
            return false;
    }
}

bool AdsProxy::IsInterstitialEnable(bool checkWin, bool isForce) const {
    const bool isLoaded = AdsManager::Instance()->IsLoaded(PlaceTypes::Interstitial);
    if (isForce) {
        return isLoaded;
    }
    const auto account = GetProxy<AccountProxy>()->Account().value_or(ClientRWTableAccount());
    const auto thresholds = Thresholds();
    const bool isDue = checkWin ? IsDue(account.WinCount, thresholds->AdWinHold, thresholds->AdWinGap)
                                : IsDue(account.FailCount, thresholds->AdFailHold, thresholds->AdFailGap);
    Log::Info("Check Ad checkResult={} checkWin={} BattleCount={} WinCount={} FailCount={}{}", FlagText(isDue),
              FlagText(checkWin), account.BattleCount, account.WinCount, account.FailCount, thresholds->ToString());
    return isDue && isLoaded;
}

void AdsProxy::ShowAds(PlaceTypes place, WidgetAdRewardData bonus, AdsItemBase::ResultCallback onResult) {
    AdsItemBase* item = AdsManager::Instance()->GetAdsItem(place);
    if (!item) {
        Log::Error("未知广告类型播放错误！{}", NameOf(place));
        return;
    }
    // The open request must fail before the callback is replaced, or its failure would reach the
    // new caller. Nothing happens when none is waiting.
    item->Report(AdsItemBase::ShowResultTypes::Failed);
    item->AdsResultCallback = std::move(onResult);
    item->ShowAd(place, std::move(bonus));
}

void AdsProxy::ShowAdsAgain(PlaceTypes place) {
    if (const AdsItemBase* item = AdsManager::Instance()->GetAdsItem(place)) {
        // `ShowAds` takes the bonus and the callback by value, so it works on copies when it
        // overwrites the unit's own.
        ShowAds(item->LastPlaceType, item->Bonus, item->AdsResultCallback);
    }
}

void AdsProxy::RefreshAdsBanner() {
    if (!IsEnablePopupAds(PlaceTypes::Banner)) {
        HideAdsBanner();
    } else if (AdsItemBase* banner = AdsManager::Instance()->GetAdsItem(PlaceTypes::Banner)) {
        // This overload opens no request, so no result is awaited for the banner.
        banner->ShowAd();
    }
}

void AdsProxy::HideAdsBanner() {
    if (AdsItemBase* banner = AdsManager::Instance()->GetAdsItem(PlaceTypes::Banner)) {
        banner->HideAd();
    }
}

WidgetAdRewardData AdsProxy::GenAdRewardCoinData(Ref<Object> sender, int coins) {
    return WidgetAdRewardData::Create(std::move(sender),
                                      ClientROTableRewardData::Create(TableConsts::Item_Id_Coin, coins), true);
}

WidgetAdRewardData AdsProxy::GenAdRewardOtherData(Ref<Object> sender) {
    return WidgetAdRewardData::Create(std::move(sender), std::nullopt, false);
}

bool AdsProxy::SavePushAds(const std::vector<ClientRWTablePushAD>& pushAds) {
    // The insert runs only if the delete succeeded, and the two results together decide the
    // transaction.
    return SaveDB().Transaction(
        [&] { return SaveDB().DeleteAll<ClientRWTablePushAD>() && SaveDB().InsertAll(pushAds); });
}

std::vector<ClientRWTablePushAD> AdsProxy::GetPushAds() const {
    return SaveDB().Table<ClientRWTablePushAD>().All();
}

std::optional<ClientRWTablePushAD> AdsProxy::GetPushAd(const std::string& id) const {
    return SaveDB().Table<ClientRWTablePushAD>().Where(&ClientRWTablePushAD::Id, id).First();
}

}  // namespace VeskGame

/*
 * Brings up the ad service and hands each ad item its unit name. Setup starts the service first
 * and then walks the items, whose LoadAd hooks them up to the service's events. Pauses of the app
 * are passed straight on to the service.
 */
#include "online/ads/IronSourceAdsPlatform.h"

#include "core/common/GlobalVariables.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/AdService.h"
#include "runtime/services/Services.h"

namespace VeskGame {
namespace {

std::string UnitNameFor(AdsItemBase::AdsTypes kind) {
    switch (kind) {
        case AdsItemBase::AdsTypes::Interstitial:
            return AdService::InterstitialUnit;
        case AdsItemBase::AdsTypes::Reward:
            return AdService::RewardedUnit;
        case AdsItemBase::AdsTypes::Banner:
            return AdService::BannerUnit;
        // Native has a fixed placeholder and no warning, unlike a kind that the switch does not
        // know, which is logged and gets an empty name.
        case AdsItemBase::AdsTypes::Native:
            return "UnSupport";
        default:
            Log::Warning("未指定广告id错误！{}", NameOf(kind));
            return "";
    }
}

}  // namespace

REGISTER_COMPONENT(IronSourceAdsPlatform);

void IronSourceAdsPlatform::Setup() {
    AdsPlatformBase::Setup();
    auto& service = Services::Get<AdService>();
    service.ValidateIntegration();
    service.Start(Settings().IronSourceAppId);
    for (const auto& item : AdsItems) {
        // The name is set before LoadAd, so that an item can already rely on it while loading.
        item->AdUnitId = UnitNameFor(item->AdsType);
        item->LoadAd();
    }
}

void IronSourceAdsPlatform::OnAppPause(bool isPaused) {
    Log::Info("IronSource 广告状态更新");
    Services::Get<AdService>().SetPaused(isPaused);
}

}  // namespace VeskGame

/*
 * Registers one shared object under each of four service interfaces, so that callers can reach the
 * store, ads, analytics and social features without naming the classes behind them.
 */
#include "standins/StandIns.h"

#include "runtime/services/Services.h"
#include "standins/ads/StandInAds.h"
#include "standins/analytics/StandInAnalytics.h"
#include "standins/analytics/StandInSocial.h"
#include "standins/store/StandInStore.h"

namespace VeskGame {

void ProvideStandIns() {
    Services::Provide<StoreService>(std::make_shared<StandInStore>());
    Services::Provide<AdService>(std::make_shared<StandInAds>());
    Services::Provide<AnalyticsService>(std::make_shared<StandInAnalytics>());
    Services::Provide<SocialService>(std::make_shared<StandInSocial>());
}

}  // namespace VeskGame

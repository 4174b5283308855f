/*
 * Logs that the module loads, then calls an InitAppsFlyer that does nothing.
 */
#include "online/analytics/AppsFlyerManager.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(AppsFlyerManager);

void AppsFlyerManager::Setup() {
    Log::Info("加载appsflyer管理模块");
    InitAppsFlyer();
}

}  // namespace VeskGame

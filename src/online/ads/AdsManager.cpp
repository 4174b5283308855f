/*
 * Logs that the ads module is loading and lets the chosen platform set up its ad units.
 */
#include "online/ads/AdsManager.h"

#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(AdsManager);

void AdsManager::Fields(FieldList& fields) {
    fields.Add("adsPlatform", adsPlatform);
}

void AdsManager::Setup() {
    Log::Info("加载广告管理模块");
    adsPlatform->Setup();
}

}  // namespace VeskGame

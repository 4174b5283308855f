/*
 * Activates the social service at setup and again on each return from a pause. ActiveFB serves
 * both cases and initialises the service first when that is still to be done.
 */
#include "online/analytics/FacebookManager.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/Services.h"
#include "runtime/services/SocialService.h"

namespace VeskGame {

REGISTER_COMPONENT(FacebookManager);

void FacebookManager::Setup() {
    Log::Info("加载facebook管理模块");
    ActiveFB();
}

void FacebookManager::OnAppPause(bool isPaused) {
    Log::Info("Facebook sdk状态更新");
    if (!isPaused) {
        ActiveFB();
    }
}

void FacebookManager::ActiveFB() {
    auto& social = Services::Get<SocialService>();
    if (social.IsInitialised()) {
        social.ActivateApp();
        return;
    }
    // Activation waits for the callback. The capture refers to the service itself, not to the
    // local reference, so it stays valid after ActiveFB returns.
    social.Initialise([&social] {
        Log::Info("facebook sdk 初始化成功 {}", social.AppId());
        social.ActivateApp();
    });
}

}  // namespace VeskGame

/*
 * Chooses the platform backend: the Android one if a JavaCalls service is found, else the desktop
 * base. Setup must run before the forwarding calls, which go through UtilBackend.
 */
#include "online/platform/ToolCrossPlatform.h"

#include "online/platform/UtilsAndroid.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/Services.h"

namespace VeskGame {

REGISTER_COMPONENT(ToolCrossPlatform);

void ToolCrossPlatform::Setup() {
    Log::Info("加载跨平台模块");
    JavaCalls* java = Services::Find<JavaCalls>();
    UtilBackend = java ? std::make_unique<UtilsAndroid>(*java) : std::make_unique<UtilsBase>();
    UtilBackend->Setup();
}

}  // namespace VeskGame

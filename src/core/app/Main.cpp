/*
 * Starts the game and looks after its end. OnCreate lets one instance live; OnBegin sets up the
 * managers in a fixed order and leaves it to a delayed action to send APP_MAIN_READY, which
 * SceneLoader answers by announcing the main scene. During play the Back key asks before quitting,
 * and a pause or a quit saves through AccountProxy.
 */
#include "core/app/Main.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/diagnostics/ToolOutLog.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "economy/shop/IAPManager.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AppsFlyerManager.h"
#include "online/analytics/FacebookManager.h"
#include "online/net/NetEngine.h"
#include "online/platform/ToolCrossPlatform.h"
#include "online/promotion/Downloader.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Input.h"

namespace VeskGame {
namespace {

// Component managers return a pointer from Instance(), while DBManager returns a reference; the
// Ref takes either, so one template serves both kinds.
template <class Manager>
void SetupWithTimer() {
    const Ref<Manager> manager = Manager::Instance();
    // Read before each set-up, so the GlobalVariables component must already exist when the first
    // set-up, its own, begins.
    if (Settings().StartTimeTest) {
        DataProxyBase::RunWithTimer(TypeName(typeid(Manager)), [&] { manager->Setup(); });
    } else {
        manager->Setup();
    }
}

}  // namespace

REGISTER_COMPONENT(Main);

void Main::OnCreate() {
    // Tested before the base's OnCreate, which registers this object: after it, the first instance
    // would find itself and be destroyed too.
    if (Instance()) {
        Log::Info("入口跳过二次实例化！");
        Owner().Destroy();
        return;
    }
    Log::Info("入口实例化！");
    ToolSingletonMono::OnCreate();
}

void Main::OnBegin() {
    Stage::Current().KeepAcrossScenes(Owner());
    // Set-ups that ask for DateTimeStr get this moment until the server reports a time.
    NoteStartTime();
    SetupManagers();
    // The handlers that the set-ups registered hear nothing before the next frame.
    DelayDoAction(Owner(), Bind(this, &Main::AnnounceReady), 0);
}

void Main::SetupManagers() {
    // Comes first, so that the database overrides are switched off by the time DBManager is set
    // up.
    SetupWithTimer<GlobalVariables>();
    SetupWithTimer<ToolOutLog>();
    SetupWithTimer<AppsFlyerManager>();
    SetupWithTimer<ToolCrossPlatform>();
    SetupWithTimer<DBManager>();
    SetupWithTimer<DataProxyManager>();
    SetupWithTimer<ToolLang>();
    SetupWithTimer<UIController>();
    SetupWithTimer<NetEngine>();
    SetupWithTimer<SceneLoader>();
    SetupWithTimer<Downloader>();
    SetupWithTimer<AdsManager>();
    SetupWithTimer<IAPManager>();
    SetupWithTimer<FacebookManager>();
}

void Main::AnnounceReady() {
    Log::Info("通知入口逻辑加载完成");
    SendAction(AppActionId::APP_MAIN_READY);
}

void Main::OnLateTick() {
    // Late, so that a menu or a text field that Back closes keeps the key to itself.
    if (Input::Current().WasPressed(Key::Back)) {
        Log::Info("退出游戏...");
        AskConfirm(ToolLang::GetMsg(ToolLang::LANG_ExitGame), [] { Application::Current().Quit(); });
    }
}

void Main::OnAppPause(bool isPaused) {
    if (!isPaused) {
        Log::Info("游戏返回！");
        return;
    }
    Log::Info("暂停游戏，保存进度！");
    // Goes out ahead of the save, so that what handlers change during the send is saved too.
    SendAction(AppActionId::APP_PAUSE);
    if (auto* account = GetProxy<AccountProxy>()) {
        account->SaveDataOnExit();
    }
}

void Main::OnAppQuit() {
    if (auto* account = GetProxy<AccountProxy>()) {
        Log::Info("退出游戏，保存进度！");
        account->SaveDataOnExit();
    }
}

}  // namespace VeskGame

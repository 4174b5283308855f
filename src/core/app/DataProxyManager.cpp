/*
 * Builds the game's proxies one after another and keeps them in a map under their class names.
 * Setup passes each to RegisterProxy, which stores it and then runs its own Setup. GetProxy looks
 * up the name of the class asked for, so a proxy is found by its exact class and not by a base.
 */
#include "core/app/DataProxyManager.h"

#include "core/account/AccountProxy.h"
#include "core/menu/LoginProxy.h"
#include "core/ui/UIResProxy.h"
#include "economy/chapters/DLCProxy.h"
#include "economy/items/SkinProxy.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/MissionProxy.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "economy/rewards/paid/RebateProxy.h"
#include "economy/rewards/paid/RechargeProxy.h"
#include "economy/rooms/BuildingProxy.h"
#include "economy/shop/ShopProxy.h"
#include "editor/levels/GateEditorProxy.h"
#include "online/ads/AdsProxy.h"
#include "online/analytics/AnalyticsProxy.h"
#include "online/cloud/CloudArchiveProxy.h"
#include "online/ranking/RankingProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/lobby/LobbyProxy.h"
#include "play/tutorial/TutorialProxy.h"
#include "runtime/base/Log.h"

namespace VeskGame {

// The order matters to any proxy whose Setup calls GetProxy: it gets null for one that stands
// further down this list.
void DataProxyManager::Setup() {
    Log::Info("加载数据代理模块");
    RegisterProxy(std::make_unique<UIResProxy>());
    RegisterProxy(std::make_unique<AccountProxy>());
    RegisterProxy(std::make_unique<RechargeProxy>());
    RegisterProxy(std::make_unique<LoginProxy>());
    RegisterProxy(std::make_unique<LobbyProxy>());
    RegisterProxy(std::make_unique<GateEditorProxy>());
    RegisterProxy(std::make_unique<AdsProxy>());
    RegisterProxy(std::make_unique<MonthCardProxy>());
    RegisterProxy(std::make_unique<MissionProxy>());
    RegisterProxy(std::make_unique<DailyBonusProxy>());
    RegisterProxy(std::make_unique<DailyMissionProxy>());
    RegisterProxy(std::make_unique<OnlineBonusProxy>());
    RegisterProxy(std::make_unique<RebateProxy>());
    RegisterProxy(std::make_unique<CampaignProxy>());
    RegisterProxy(std::make_unique<CloudArchiveProxy>());
    RegisterProxy(std::make_unique<BattleProxy>());
    RegisterProxy(std::make_unique<AnalyticsProxy>());
    RegisterProxy(std::make_unique<ShopProxy>());
    RegisterProxy(std::make_unique<DLCProxy>());
    RegisterProxy(std::make_unique<TutorialProxy>());
    RegisterProxy(std::make_unique<SkinProxy>());
    RegisterProxy(std::make_unique<WareHouseProxy>());
    RegisterProxy(std::make_unique<BuildingProxy>());
    RegisterProxy(std::make_unique<RankingProxy>());
}

void DataProxyManager::RegisterProxy(std::unique_ptr<DataProxyBase> proxy) {
    // Read before the move below, which leaves `proxy` empty.
    const std::string name = proxy->ProxyName();
    // When the name is taken, try_emplace does not move from `proxy`, so the refused one is
    // destroyed as this function returns and the first stays in place.
    const auto [entry, isNew] = Proxys.try_emplace(name, std::move(proxy));
    if (!isNew) {
        Log::Error("a proxy named {} is already registered", name);
        return;
    }
    // Runs after the insertion, so that code called from the proxy's Setup can already find it
    // through GetProxy.
    entry->second->OnRegister();
}

DataProxyBase* DataProxyManager::Find(const std::string& name) const {
    const auto found = Proxys.find(name);
    return found == Proxys.end() ? nullptr : found->second.get();
}

}  // namespace VeskGame

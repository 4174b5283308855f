/*
 * Asks the server for version limits, ad settings and promotions when the app is ready and again
 * on each return from a pause once the component has begun. A readable reply is cleaned of
 * unusable promotions, then passed on to the clock, the stored offers, the downloader and the
 * login proxy, and may end in the update dialog.
 */
#include "online/net/VersionCheckManager.h"

#include <set>

#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/data/sql/Connection.h"
#include "core/events/MessageBus.h"
#include "core/menu/LoginProxy.h"
#include "core/ui/UIController.h"
#include "online/ads/AdsProxy.h"
#include "online/net/NetActionId.h"
#include "online/net/NetBodyCheckVersion.h"
#include "online/net/NetEngine.h"
#include "online/platform/ToolCrossPlatform.h"
#include "online/promotion/Downloader.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {
namespace {

/// An id becomes a file name and a primary key, so it has to be fit for both.
std::vector<ClientRWTablePushAD> WithSoundIds(const std::vector<ClientRWTablePushAD>& ads) {
    std::vector<ClientRWTablePushAD> kept;
    std::set<std::string> ids;
    for (const ClientRWTablePushAD& ad : ads) {
        // The safety test comes first, so an unsafe id never enters the set. For a repeated id the
        // first promotion wins: a, b, a keeps the first a and b.
        if (DownloadData::IsSafeId(ad.Id) && ids.insert(ad.Id).second) {
            kept.push_back(ad);
        } else {
            Log::Warning("dropped the promotion {:?}: its id is unsafe or repeated", ad.Id);
        }
    }
    return kept;
}

}  // namespace

REGISTER_COMPONENT(VersionCheckManager);

void VersionCheckManager::OnCreate() {
    ToolSingletonMono::OnCreate();
    AddAction(AppActionId::APP_MAIN_READY, this, &VersionCheckManager::CheckVersion);
}

void VersionCheckManager::OnAppPause(bool isPaused) {
    if (!isPaused && HasBegun()) {
        CheckVersion();
    }
}

void VersionCheckManager::CheckVersion() {
    const ToolCrossPlatform& platform = *ToolCrossPlatform::Instance();
    const auto request = NetBodyReqCheckVersion::Create(platform.GetCountry(), platform.GetLang());
    // Null also when the previous check is still in flight, so a quick pause and resume does not
    // send a second one. The check is then skipped, not queued.
    if (HttpActionItem* slot = GetNetActionBg(NetActionId::ACTION_CHECK_VERSION_REQ, request)) {
        slot->Send(Bind(this, &VersionCheckManager::OnCheckVersionRes));
    }
}

void VersionCheckManager::OnCheckVersionRes(const HttpActionItem& slot) {
    const auto reply = std::make_shared<NetBodyResCheckVersion>();
    // A failed check changes nothing: clock, stored promotions and version data stay as they were.
    if (!slot.ReadReply(*reply, NetActionId::ACTION_CHECK_VERSION_RES)) {
        return;
    }
    // Has to precede the uses below, since the save, the download and the login proxy all work
    // from this same reply.
    reply->PushAds = WithSoundIds(reply->PushAds);

    SetServerSec(reply->Time);
    // A cache of the server's offers, fetched again at the next start.
    Sql::MayGoUnwritten(GetProxy<AdsProxy>()->SavePushAds(reply->PushAds));
    Downloader::Instance()->Download(reply->PushAds);
    SendAction(AppActionId::PUSH_ADS_CHANGED);
    GetProxy<LoginProxy>()->SaveVersionInServer(reply);
    // Strictly greater, so the limit itself still passes: with ForceVer 120, version code 119 gets
    // the dialog and 120 does not. A reply without "forceVer" gives 0.
    if (reply->ForceVer > ToolCrossPlatform::Instance()->GetVersionCode()) {
        OpenDialog(PanelId::Dialog_GoUpdate, reply->Url);
    }
}

}  // namespace VeskGame

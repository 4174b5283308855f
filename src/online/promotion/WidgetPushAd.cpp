/*
 * Shows a promotion in a banner and opens its page on a click. Refresh first picks the promotion
 * for this place, then looks up its image in the Downloader and plays it, or hides the banner. It
 * runs on activation and again on PUSH_ADS_CHANGED, so a banner that was too early appears once
 * its image arrives.
 */
#include "online/promotion/WidgetPushAd.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "online/ads/AdsProxy.h"
#include "online/promotion/Downloader.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetPushAd);

void WidgetPushAd::Fields(FieldList& fields) {
    fields.Add("goBtnAd", goBtnAd);
    fields.Add("textureAd", textureAd);
    fields.Add("Place", Place);
}

void WidgetPushAd::OnCreate() {
    GifPlayer = Owner().GetOrAddComponent<VeskGame::GifPlayer>();
    GifPlayer->target = textureAd;
    AddAction(AppActionId::PUSH_ADS_CHANGED, this, &WidgetPushAd::Refresh, true);
}

void WidgetPushAd::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnAd, this, &WidgetPushAd::OnBtnAdClick);
}

void WidgetPushAd::Refresh() {
    RefreshAdId();
    RefreshGif();
}

void WidgetPushAd::RefreshAdId() {
    const auto isForHere = [this](const ClientRWTablePushAD& ad) {
        // A promotion that lists this very app among its excluded ones is passed over.
        return ad.Place == Place && std::ranges::count(ad.GetExcludeApps(), Application::Current().info.packageId) == 0;
    };
    const std::vector<ClientRWTablePushAD> ads = GetProxy<AdsProxy>()->GetPushAds();
    // The first match in the order of the proxy wins.
    const auto found = std::ranges::find_if(ads, isForHere);
    AdId = found == ads.end() ? "" : found->Id;
}

void WidgetPushAd::RefreshGif() {
    const DownloadData* image = Downloader::Instance()->GetItem(AdId);
    if (!image || !image->IsDone) {
        Hide();
        return;
    }
    Show();
    // Under an inactive parent nothing is played yet; OnActivate refreshes again later. An image
    // that fails to play hides the banner.
    if (Owner().IsActiveInHierarchy() && !GifPlayer->Play(image->LocalPath)) {
        Hide();
    }
}

void WidgetPushAd::OnBtnAdClick() {
    // The promotion is looked up again at the click, so one that has left the list by then does
    // nothing.
    if (const auto ad = GetProxy<AdsProxy>()->GetPushAd(AdId)) {
        OpenWebUrl(ad->Url);
    }
}

}  // namespace VeskGame

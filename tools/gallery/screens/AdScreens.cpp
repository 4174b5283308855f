#include "core/app/DataProxyManager.h"
#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"
#include "online/ads/AdsProxy.h"

namespace VeskGame {
namespace {

/// The stand-in shows its tips in turn, so the earlier ones are closed first.
void ShowTip(Harness& game, AdsProxy::PlaceTypes place, int earlierTips) {
    game.BootToMenu();
    for (int tip = 0; tip < earlierTips; ++tip) {
        GetProxy<AdsProxy>()->ShowAds(place, {}, nullptr);
        game.DismissAd();
    }
    // Left open for the picture. With earlierTips at 4, the loop has shown and dismissed four, and
    // this is the fifth.
    GetProxy<AdsProxy>()->ShowAds(place, {}, nullptr);
}

}  // namespace

GALLERY_SCREEN(AdTipBase) {
    ShowTip(game, AdsProxy::PlaceTypes::Reward, 0);
}

GALLERY_SCREEN(AdTipRoll) {
    ShowTip(game, AdsProxy::PlaceTypes::Interstitial, 1);
}

GALLERY_SCREEN(AdTipStars) {
    ShowTip(game, AdsProxy::PlaceTypes::Interstitial, 2);
}

GALLERY_SCREEN(AdTipEgg) {
    ShowTip(game, AdsProxy::PlaceTypes::Interstitial, 3);
}

GALLERY_SCREEN(AdTipRoof) {
    ShowTip(game, AdsProxy::PlaceTypes::Interstitial, 4);
}

GALLERY_SCREEN(AdRewarded) {
    game.BootToMenu();
    OpenDialog(PanelId::Dialog_AdsRewarded, AdsProxy::GenAdRewardCoinData(nullptr, 30));
}

GALLERY_SCREEN(AdSkipped) {
    game.BootToMenu();
    // The same dialog as in AdRewarded, but opened without the data that carries the 30 coins.
    OpenDialog(PanelId::Dialog_AdsRewarded);
}

}  // namespace VeskGame

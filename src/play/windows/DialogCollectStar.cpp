/*
 * Shows the stars just earned and lets the player watch an ad for the full set or skip it. Both
 * ways end in GoOn, which asks for the rate dialog and then leaves the page. An unfinished ad or a
 * failed save keeps the dialog open, so the choice can be made again.
 */
#include "play/windows/DialogCollectStar.h"

#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/data/sql/Connection.h"
#include "core/ui/Fades.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/windows/PanelGameWin.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogCollectStar);

void DialogCollectStar::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("starCollectList", starCollectList);
    fields.Add("goWatchAdBtn", goWatchAdBtn);
    fields.Add("goSkipBtn", goSkipBtn);
}

void DialogCollectStar::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goWatchAdBtn, this, &DialogCollectStar::OnBtnWatchAdClick);
    OnClick(goSkipBtn, this, &DialogCollectStar::GoOn);
}

void DialogCollectStar::Refresh() {
    PanelGameWin::ShowStar(GetProxy<BattleProxy>()->CurrStar, starCollectList);
    ReplayTween(goSkipBtn);
}

void DialogCollectStar::OnBtnWatchAdClick() {
    GetProxy<AdsProxy>()->ShowAds(AdsProxy::PlaceTypes::Reward, AdsProxy::GenAdRewardOtherData(goWatchAdBtn),
                                  Bind(this, &DialogCollectStar::AdsResult));
}

void DialogCollectStar::AdsResult(const AdsItemBase& ad) {
    if (!ad.IsFinished()) {
        Refresh();
        return;
    }
    // The watched ad is counted before the stars are saved, so it stays counted even when that
    // save fails.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
    // The dialog stays, so that the player goes on with the stars that the file holds.
    if (!GetProxy<BattleProxy>()->SaveStar3()) {
        ShowNotSavedNotice();
        return;
    }
    // Redraws from the proxy once the save went through, since ShowStar reads CurrStar.
    Refresh();
    GoOn();
}

void DialogCollectStar::GoOn() {
    GetProxy<BattleProxy>()->ShowRateDialog();
    BackToPrevPanel();
}

}  // namespace VeskGame

/*
 * Drives the ranking window from the callbacks of the RankingProxy. Refresh hands over a set of
 * handlers and starts a run; they switch the waiting sign while it lasts. At the end OnHandlerDone
 * rebuilds the list from the stored rows, so a failed run still shows what was saved earlier.
 */
#include "online/ranking/PanelRanking.h"

#include "core/app/DataProxyManager.h"
#include "online/ranking/RankingProxy.h"
#include "online/ranking/WidgetRankingList.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelRanking);

void PanelRanking::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("goRefreshBtn", goRefreshBtn);
    fields.Add("goWaiting", goWaiting);
    fields.Add("goEmpty", goEmpty);
    fields.Add("widgetRankingList", widgetRankingList);
    fields.Add("userRanking", userRanking);
}

void PanelRanking::OnBegin() {
    PanelBase::OnBegin();
    // The button starts the same run as showing the panel, and the proxy still skips steps whose
    // data is fresh, so a quick second press may only list the stored rows again.
    OnClick(goRefreshBtn, this, &PanelRanking::Refresh);
}

void PanelRanking::OnShow() {
    userRanking->Hide();
}

void PanelRanking::Refresh() {
    RankingProxy& ranking = *GetProxy<RankingProxy>();
    // Set anew for each run, as the proxy clears them at its end, and before HandleStart, because
    // a run with nothing to send finishes inside that call.
    ranking.handlers = {
        .OnHandlerStart = Bind(this, [this] { SetWaiting(true); }),
        .OnHandlerDone = Bind(this, &PanelRanking::OnHandlerDone),
        .OnSignUpStart = Bind(this, &PanelRanking::OnSignUpStart),
        .OnSignUpDone = Bind(this, &PanelRanking::OnSignUpDone),
        .OnUserInfoUploadStart = [] { Log::Info("上传数据开始+"); },
        .OnUserInfoUploadDone = [] { Log::Info("上传数据完成-"); },
        .OnRankingDownloadStart = [] { Log::Info("下载排行榜数据开始+"); },
        .OnRankingDownloadDone = [] { Log::Info("下载排行榜数据完成-"); },
    };
    ranking.HandleStart();
}

void PanelRanking::BackToPrevPanel() {
    GetProxy<RankingProxy>()->HandleCancel();
    PanelBase::BackToPrevPanel();
}

void PanelRanking::SetWaiting(bool isWaiting) {
    goWaiting->SetActive(isWaiting);
    // The empty sign depends on the current rows, so this has to be called after they change.
    goEmpty->SetActive(!isWaiting && widgetRankingList->ItemDatas.empty());
}

void PanelRanking::OnSignUpStart() {
    Log::Info("注册账号开始+");
    // The waiting sign goes away because the sign-up dialog may open now and wait for the player.
    // OnSignUpDone brings it back for the remaining steps.
    SetWaiting(false);
}

void PanelRanking::OnSignUpDone() {
    SetWaiting(true);
    Log::Info("注册账号完成-");
}

void PanelRanking::OnHandlerDone() {
    const RankingProxy& ranking = *GetProxy<RankingProxy>();
    // The items are rebuilt from scratch, so repeated runs do not add rows twice.
    widgetRankingList->ItemDatas.clear();
    for (const ClientRWTableRankingUser& user : ranking.GetTopDatas()) {
        widgetRankingList->ItemDatas.push_back(std::make_shared<WidgetRankingListItemData>(user));
    }
    widgetRankingList->Refresh();
    // Without a stored row of the player, the own entry is left as it was.
    if (const auto own = ranking.GetUserData()) {
        userRanking->ItemData = std::make_shared<WidgetRankingListItemData>(*own);
        userRanking->Refresh();
    }
    // Comes last, because it decides by the new rows whether the empty sign is shown.
    SetWaiting(false);
}

}  // namespace VeskGame

/*
 * Runs the ranking in three steps: sign up, upload the player's results, download the list. A step
 * either finds its work already done or sends a request and lets the reply carry on; FinishStep
 * then moves to the next one. A failed reply ends the run through HandleDone, so the handlers hear
 * of the end on that path too. The rows live in the save database, and the age of the player's own
 * row decides whether the last two steps need the network.
 */
#include "online/ranking/RankingProxy.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/ui/UIController.h"
#include "economy/rooms/BuildingProxy.h"
#include "online/net/NetActionId.h"
#include "online/net/NetBodyRankingDownload.h"
#include "online/net/NetBodySignUp.h"
#include "online/net/NetBodyUserInfoUpload.h"
#include "online/net/NetEngine.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using namespace NetActionId;
using Row = ClientRWTableRankingUser;

// Both limits are measured on the same row. At an age of 2000 seconds the results are uploaded but
// the list is not fetched; above 3600 both happen.
constexpr int UserInfoLifeSeconds = 1800;
constexpr int RankingLifeSeconds = 3600;

ClientRWTableAccount Account() {
    return GetProxy<AccountProxy>()->Account().value_or(ClientRWTableAccount());
}

/// Credentials that the account has stay: they are the only key to the player's entry.
bool SaveCredentials(const NetBodyResSignUp& reply) {
    return GetProxy<AccountProxy>()->ChangeAccount([&reply](ClientRWTableAccount& account) {
        if (!account.IsSignUpDone()) {
            account.AccountId = reply.AccountId;
            account.Password = reply.Password;
        }
    });
}

bool ReplaceRows(const std::vector<Row>& rows) {
    // Delete and insert share one transaction, and a failure of either is returned, so the caller
    // can end the run.
    return SaveDB().Transaction([&rows] { return SaveDB().DeleteAll<Row>() && SaveDB().InsertAll(rows); });
}

}  // namespace

void RankingProxy::HandleStart() {
    // A step left over from an earlier run is only logged; the new run begins at sign-up
    // regardless.
    if (CurrStep != RankSteps::Unknown) {
        Log::Info("等待步骤处理完成！{}", NameOf(CurrStep));
    }
    Log::Info("排行榜处理开始+");
    handlers.OnHandlerStart();
    CurrStep = RankSteps::SignUp;
    CurrState = RankStates::Handling;
    Handle();
}

void RankingProxy::OnSignUpDialogSubmit() {
    // The reply to an earlier submit may have come while the dialog was open again.
    if (const ClientRWTableAccount account = Account(); !account.IsSignUpDone()) {
        // Built from the account as the dialog has just saved it. The run resumes in OnSignUpRes.
        Send(ACTION_SIGN_UP_REQ, NetBodyReqSignUp::Create(account), &RankingProxy::OnSignUpRes);
    }
}

bool RankingProxy::IsUserInfoExpired() const {
    return IsOwnRowOlderThan(UserInfoLifeSeconds);
}

bool RankingProxy::IsRankExpired() const {
    return IsOwnRowOlderThan(RankingLifeSeconds);
}

std::vector<Row> RankingProxy::GetTopDatas() const {
    // The player's own row is in the same table but left out here; GetUserData returns it
    // separately.
    return SaveDB().Table<Row>().Where(&Row::IsMine, 0).OrderBy(&Row::Num).All();
}

std::optional<Row> RankingProxy::GetUserData() const {
    return SaveDB().Table<Row>().Where(&Row::IsMine, 1).First();
}

void RankingProxy::Handle() {
    switch (CurrStep) {
        case RankSteps::SignUp:
            return SignUp();
        case RankSteps::UserInfoUpload:
            return UserInfoUpload();
        case RankSteps::RankingDownload:
            return RankingDownload();
        case RankSteps::Unknown:
            return HandleDone();
    }
}

void RankingProxy::HandleNext() {
    const bool isLast = CurrStep == RankSteps::RankingDownload;
    // Adding 1 relies on the enum listing the steps in the order in which they run. After the
    // download the step becomes Unknown, which Handle turns into HandleDone.
    CurrStep = isLast ? RankSteps::Unknown : static_cast<RankSteps>(static_cast<int>(CurrStep) + 1);
    CurrState = isLast ? RankStates::Unknown : RankStates::Handling;
    Handle();
}

void RankingProxy::HandleDone() {
    // Called before the handlers are cleared, as clearing them drops this callback too.
    handlers.OnHandlerDone();
    handlers = {};
    Log::Info("排行榜处理完成-");
}

void RankingProxy::FinishStep(const Callback<>& onStepDone) {
    // The callback is a reference into handlers, which HandleNext may clear on the last step, so
    // it has to be called first.
    onStepDone();
    HandleNext();
}

void RankingProxy::SignUp() {
    Log::Info("1.注册账号");
    handlers.OnSignUpStart();
    if (Account().IsSignUpDone()) {
        Log::Info("已经注册完成,无需注册。");
        FinishStep(handlers.OnSignUpDone);
    } else {
        // The run pauses here without a request until the dialog is submitted.
        OpenDialog(PanelId::Dialog_SignUp);
    }
}

void RankingProxy::UserInfoUpload() {
    Log::Info("2.上传数据");
    handlers.OnUserInfoUploadStart();
    // Without a row of the player this is true as well, so a new account uploads at once.
    if (IsUserInfoExpired()) {
        const BattleProxy& levels = *GetProxy<BattleProxy>();
        const auto request = NetBodyReqUserInfoUpload::Create(Account(), levels.GetWinStar(), levels.GetPassedLevel(),
                                                              GetProxy<BuildingProxy>()->GetCharm());
        Send(ACTION_USERINFO_UPLOAD_REQ, request, &RankingProxy::OnUserInfoUploadRes);
    } else {
        Log::Info("数据尚未过期,无需上传。");
        FinishStep(handlers.OnUserInfoUploadDone);
    }
}

void RankingProxy::RankingDownload() {
    Log::Info("3.下载排行榜数据");
    handlers.OnRankingDownloadStart();
    if (IsRankExpired()) {
        Send(ACTION_RANKING_DOWNLOAD_REQ, NetBodyReqRankingDownload::Create(), &RankingProxy::OnDownloadRes);
    } else {
        Log::Info("数据尚未过期,无需下载。");
        FinishStep(handlers.OnRankingDownloadDone);
    }
}

void RankingProxy::OnSignUpRes(const HttpActionItem& slot) {
    NetBodyResSignUp reply;
    // The checks run from left to right, so credentials are saved only from a reply that was read
    // and names an account. They must be stored before the step finishes, because the upload reads
    // the account again.
    if (slot.ReadReply(reply, ACTION_SIGN_UP_RES) && reply.NamesAnAccount() && SaveCredentials(reply)) {
        FinishStep(handlers.OnSignUpDone);
    } else {
        HandleDone();
    }
}

void RankingProxy::OnUserInfoUploadRes(const HttpActionItem& slot) {
    NetBodyResUserInfoUpload reply;
    if (slot.ReadReply(reply, ACTION_USERINFO_UPLOAD_RES)) {
        FinishStep(handlers.OnUserInfoUploadDone);
    } else {
        HandleDone();
    }
}

void RankingProxy::OnDownloadRes(const HttpActionItem& slot) {
    NetBodyResRankingDownload reply;
    // An empty list counts as success but leaves the stored rows alone. Otherwise the new rows
    // must be saved before the step is finished, since the panel reads them from the database.
    if (slot.ReadReply(reply, ACTION_RANKING_DOWNLOAD_RES) &&
        (reply.RankingDatas.empty() || ReplaceRows(reply.RankingDatas))) {
        FinishStep(handlers.OnRankingDownloadDone);
    } else {
        HandleDone();
    }
}

/// Without a slot the same request is still in flight from an earlier run, and its reply carries this run on.
void RankingProxy::Send(int actionId, std::shared_ptr<NetBodyDataBase> body, ReplyHandler onReply) {
    if (HttpActionItem* slot = GetNetActionBg(actionId, std::move(body))) {
        slot->Send(Bind(this, onReply));
    }
}

bool RankingProxy::IsOwnRowOlderThan(int seconds) const {
    const auto own = GetUserData();
    // An age equal to the limit is still fresh: 1800 seconds do not trigger an upload, 1801 do.
    // The subtraction is done in 64 bits so that it cannot overflow an int.
    return !own || std::int64_t{PhoneSec()} - own->LatestUpdateSec > seconds;
}

}  // namespace VeskGame

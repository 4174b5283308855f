#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientRWTableRankingUser.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

class HttpActionItem;
class NetBodyDataBase;

/// Brings the stored ranking up to date in one run of three steps: sign-up, upload and download. A step that has
/// nothing to do is passed at once, and one that fails ends the run.
class RankingProxy : public DataProxyBase {
public:
    enum class RankSteps { Unknown, SignUp, UserInfoUpload, RankingDownload };
    enum class RankStates { Unknown, Handling, Succ, Fail };

    /// What a window hears of one run.
    struct Handlers {
        Callback<> OnHandlerStart;
        Callback<> OnHandlerDone;
        Callback<> OnSignUpStart;
        Callback<> OnSignUpDone;
        Callback<> OnUserInfoUploadStart;
        Callback<> OnUserInfoUploadDone;
        Callback<> OnRankingDownloadStart;
        Callback<> OnRankingDownloadDone;
    };

    void HandleStart();
    /// Ends the run for its handlers. A request in flight still carries it on without them.
    void HandleCancel() { HandleDone(); }
    /// Goes on with the run that waits for the sign-up dialog, with the profile now in the account.
    void OnSignUpDialogSubmit();

    bool IsUserInfoExpired() const;
    bool IsRankExpired() const;
    /// The listed players, by rank.
    std::vector<ClientRWTableRankingUser> GetTopDatas() const;
    /// The player's own entry.
    std::optional<ClientRWTableRankingUser> GetUserData() const;

    /// Set before a run, and cleared when it ends.
    Handlers handlers;
    RankSteps CurrStep = RankSteps::Unknown;
    RankStates CurrState = RankStates::Unknown;

private:
    using ReplyHandler = void (RankingProxy::*)(const HttpActionItem&);

    void Handle();
    void HandleNext();
    void HandleDone();
    void FinishStep(const Callback<>& onStepDone);

    void SignUp();
    void UserInfoUpload();
    void RankingDownload();
    void OnSignUpRes(const HttpActionItem& slot);
    void OnUserInfoUploadRes(const HttpActionItem& slot);
    void OnDownloadRes(const HttpActionItem& slot);

    void Send(int actionId, std::shared_ptr<NetBodyDataBase> body, ReplyHandler onReply);
    bool IsOwnRowOlderThan(int seconds) const;
};

}  // namespace VeskGame

#pragma once

#include <optional>

#include "online/net/NetActionData.h"
#include "runtime/base/Callback.h"
#include "runtime/scene/Routine.h"
#include "runtime/system/HttpRequest.h"

namespace VeskGame {

class HttpActionItem;
class NetBodyDataRes;

using HttpDelegate = Callback<HttpActionItem&>;

/// A request slot, which posts one request, waits for the reply or the time-out, and calls its owner back once.
class HttpActionItem : public Component {
public:
    void OnTick() override;

    void AddData(std::shared_ptr<NetBodyDataBase> body) { ActionData->Datas.push_back(std::move(body)); }
    void CleanDatas() { ActionData->Datas.clear(); }

    /// A slot that is busy, or that holds anything but one request body, logs an error and never calls back.
    void Send(HttpDelegate onCompleted);
    /// The time-out also holds for later sends.
    void Send(float timeOut, HttpDelegate onCompleted);
    bool IsSending() const { return static_cast<bool>(SendRoutine); }
    /// Drops the request in flight without calling back.
    void StopSend();

    /// Parses the reply of the last send. True when it arrived, is readable, reports success and is of that action.
    bool ReadReply(NetBodyDataRes& reply, int replyAction) const;

    void GET(const std::string& url);
    void POST(const std::string& url, const std::string& bytes);
    void POST(const std::string& url, const HttpRequest::FormFields& fields);
    /// Succeeds at once, with the request itself as the reply.
    void OfflinePOST(const std::string& url, const std::string& bytes);

    void StartTimer();
    void StopTimer() { TimerRunning = false; }

    HttpDelegate OnSendDone;
    bool IsTimeOut = false;
    bool IsSucc = false;
    /// None after a time-out.
    std::optional<HttpRequest> ResReply;
    std::string ServerUrl;
    std::shared_ptr<NetActionData> ActionData;
    bool IsOfflineTest = false;

private:
    static bool CheckReqData(const NetActionData& data);
    static std::string CreatePostData(const NetActionData& data);
    void Await(HttpRequest request);
    Routine WaitForRequest(HttpRequest request);
    void SendDone(bool succ, HttpRequest request);
    void SendTimeOut();

    Ref<RunningRoutine> SendRoutine;
    bool TimerRunning = false;
    /// In frame time, so that a paused game does not time out.
    float TimeOutSec = 20;
    float SendTimed = 0;
};

}  // namespace VeskGame

/*
 * Sends one request at a time and reports its end through OnSendDone. Send checks the data, resets
 * the slot, starts the timer and posts the JSON body; a routine then polls the request once a
 * frame and passes the outcome to SendDone. OnTick watches the time meanwhile and ends the send
 * through SendTimeOut. Both endings go through StopSend, which clears timer, flags, reply and
 * routine.
 */
#include "online/net/HttpActionItem.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalConsts.h"
#include "online/net/NetBodyDataReq.h"
#include "online/net/NetBodyDataRes.h"
#include "online/net/PasswordFilter.h"
#include "online/platform/ToolCrossPlatform.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

/// The slot keeps the time of a send itself.
constexpr HttpLimits SendLimits{.time = {}};

}  // namespace

void HttpActionItem::OnTick() {
    // Time adds up only while the timer runs. With a limit of 10 and ticks of 0.5, the 20th tick
    // reaches it and times out.
    if (TimerRunning && (SendTimed += Time::Delta()) >= TimeOutSec) {
        SendTimeOut();
    }
}

void HttpActionItem::Send(HttpDelegate onCompleted) {
    // A send refused here or by the check below is logged, and its callback is dropped without
    // being called.
    if (IsSending()) {
        Log::Error("错误！已经有数据正在发送中...{}", ActionData->ActionId);
        return;
    }
    if (!CheckReqData(*ActionData)) {
        Log::Error("数据格式验证失败！{}", ActionData->ActionId);
        return;
    }
    StopSend();
    StartTimer();
    OnSendDone = std::move(onCompleted);
    const std::string bytes = CreatePostData(*ActionData);
    if (IsOfflineTest) {
        OfflinePOST(ServerUrl, bytes);
    } else {
        POST(ServerUrl, bytes);
    }
}

void HttpActionItem::Send(float timeOut, HttpDelegate onCompleted) {
    TimeOutSec = timeOut;
    Send(std::move(onCompleted));
}

// Stopping by itself does not call OnSendDone; SendDone and SendTimeOut do that afterwards.
void HttpActionItem::StopSend() {
    TimerRunning = false;
    IsTimeOut = false;
    IsSucc = false;
    ResReply.reset();
    if (SendRoutine) {
        Log::Info("数据正在发送中，强制重置...{}", ActionData->ActionId);
        SendRoutine->Stop();
        SendRoutine = nullptr;
    }
}

bool HttpActionItem::ReadReply(NetBodyDataRes& reply, int replyAction) const {
    // The order matters: IsSucc guards ResReply, which is empty after a reset or a timeout, and
    // Action is compared after Parse has filled it. A reply to another action counts as unread.
    return IsSucc && reply.Parse(ResReply->Text()) && reply.Action == replyAction;
}

void HttpActionItem::GET(const std::string& url) {
    Log::Info("准备发送GET请求");
    Await(HttpRequest::Get(url));
}

void HttpActionItem::POST(const std::string& url, const std::string& bytes) {
    Log::Info("发送POST数据{}", url);
    Await(HttpRequest::Post(url, bytes, SendLimits));
}

void HttpActionItem::POST(const std::string& url, const HttpRequest::FormFields& fields) {
    for (const auto& [key, value] : fields) {
        Log::Info("准备发送POST数据{}={}", key, key == "password" ? "" : PasswordFilter::ForLog(value));
    }
    Log::Info("发送POST数据{}", url);
    Await(HttpRequest::PostForm(url, fields));
}

void HttpActionItem::OfflinePOST(const std::string& url, const std::string& bytes) {
    Log::Info("模拟发送POST数据{}", url);
    // The request's own bytes come back as the reply, and the callback runs before Send returns,
    // with no routine or frame between.
    SendDone(true, HttpRequest::Answered(bytes));
}

void HttpActionItem::StartTimer() {
    SendTimed = 0;
    TimerRunning = true;
}

bool HttpActionItem::CheckReqData(const NetActionData& data) {
    // CreatePostData takes the first body and casts it without a check, so it relies on both tests
    // here. An empty list would have no first body, and a second body would go unsent.
    if (data.Datas.size() != 1) {
        Log::Error("填充请求body数量错误！{} count={}", data.ActionId, data.Datas.size());
        return false;
    }
    if (!dynamic_cast<const NetBodyDataReq*>(data.Datas.front().get())) {
        Log::Error("填充请求body格式错误！{}", data.ActionId);
        return false;
    }
    return true;
}

std::string HttpActionItem::CreatePostData(const NetActionData& data) {
    // Without an account the fields of a default row are sent.
    const auto account = GetProxy<AccountProxy>()->Account().value_or(ClientRWTableAccount());
    // The list is const but the body it points to is not, so the caller's own body object is
    // filled in.
    auto& request = static_cast<NetBodyDataReq&>(*data.Datas.front());
    request.Action = data.ActionId;
    request.IsTest = false;
    request.AccountId = account.AccountId;
    request.Password = account.Password;
    request.Version = ToolCrossPlatform::Instance()->GetVersionCode();
    request.Platform = GlobalConsts::PLATFORM_ANDROID;
    // The filter must know the password before the next line logs the request that contains it.
    PasswordFilter::Remember(account.Password);
    Log::Info("发送数据={}", PasswordFilter::ForLog(request.ToLogString()));
    return request.ToJsonString();
}

void HttpActionItem::Await(HttpRequest request) {
    // The routine's first wait also matters here: if it finished inside StartRoutine, StopSend
    // would clear SendRoutine too early and this assignment would put the finished routine back.
    SendRoutine = StartRoutine(*this, WaitForRequest(std::move(request)));
}

Routine HttpActionItem::WaitForRequest(HttpRequest request) {
    // Even a request that fails at once waits a frame, so that the callback never runs inside the send.
    do {
        co_await NextFrame();
    } while (!request.Poll());

    const bool succ = request.Error().empty();
    if (succ) {
        Log::Info("数据发送成功!");
    } else {
        Log::Info("数据发送错误: {}", request.Error());
    }
    SendDone(succ, std::move(request));
}

void HttpActionItem::SendDone(bool succ, HttpRequest request) {
    // The reset comes before the results are stored, since it clears IsSucc and ResReply. The
    // callback goes last and finds both set.
    StopSend();
    IsSucc = succ;
    ResReply = std::move(request);
    if (succ) {
        Log::Info("得到返回结果：{}", PasswordFilter::ForLog(ResReply->Text()));
    }
    OnSendDone(*this);
}

void HttpActionItem::SendTimeOut() {
    StopSend();
    // Set after StopSend, which clears the flag. The callback tells a timeout from a failed send
    // by it, as IsSucc is false in both cases.
    IsTimeOut = true;
    OnSendDone(*this);
}

}  // namespace VeskGame

/*
 * Routes each request to the background or the foreground pool and attaches its body. The pools
 * share nothing but the parent object of their slots, so requests in one cannot use up the slots
 * of the other, and the same action may be in flight once in each.
 */
#include "online/net/NetEngine.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {
namespace {

// Passes a null slot through, so that callers need to test only the final result.
HttpActionItem* WithBody(HttpActionItem* slot, std::shared_ptr<NetBodyDataBase> body) {
    if (slot) {
        slot->AddData(std::move(body));
    }
    return slot;
}

}  // namespace

REGISTER_COMPONENT(NetEngine);

void NetEngine::Setup() {
    Log::Info("加载网络引擎");
    // Must run before the first request: until then a pool has no root object to create its slots
    // under.
    BGItemMgr = {.ParallelSend = MAX_PARALLEL_SEND_BG, .ActionItemRoot = Owner()};
    FGItemMgr = {.ParallelSend = MAX_PARALLEL_SEND_FG, .ActionItemRoot = Owner()};
}

HttpActionItem* NetEngine::GetAction(std::shared_ptr<NetActionData> data, bool isBg) {
    return (isBg ? BGItemMgr : FGItemMgr).GetAction(std::move(data));
}

HttpActionItem* GlobalFunctions::GetNetAction(int actionId, bool isBg) {
    return NetEngine::Instance()->GetAction(std::make_shared<NetActionData>(NetActionData{actionId}), isBg);
}

HttpActionItem* GlobalFunctions::GetNetActionBg(int actionId, std::shared_ptr<NetBodyDataBase> body) {
    return WithBody(GetNetAction(actionId, true), std::move(body));
}

HttpActionItem* GlobalFunctions::GetNetActionFg(int actionId, std::shared_ptr<NetBodyDataBase> body) {
    return WithBody(GetNetAction(actionId, false), std::move(body));
}

}  // namespace VeskGame

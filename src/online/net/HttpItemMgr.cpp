/*
 * Chooses the slot that will carry a request. GetAction first turns the request away if the pool
 * is full and every slot is busy, then looks for the slot keyed by the action, and otherwise lets
 * AddAction make one or re-key an idle one. The pool never grows past ParallelSend, because IsFull
 * counts entries, busy or not.
 */
#include "online/net/HttpItemMgr.h"

#include <algorithm>

#include "core/common/GlobalVariables.h"
#include "runtime/base/Log.h"

namespace VeskGame {

HttpActionItem* HttpItemMgr::GetAction(std::shared_ptr<NetActionData> data) {
    if (!data) {
        Log::Error("发送网络请求数据为空错误！");
        return nullptr;
    }
    if (IsParallelSendOverflow()) {
        Log::Error("已经超过同时可发送的最大请求错误！{}", data->ToString());
        return nullptr;
    }
    const auto known = std::ranges::find(Items, data->ActionId, &Entry::actionId);
    HttpActionItem* slot = known != Items.end() ? known->slot.Get() : AddAction(data->ActionId);
    if (!slot) {
        Log::Error("未找到合适的网络发送句柄错误!{}", data->ActionId);
        return nullptr;
    }
    // An action waits for its own slot even if another is idle: with two slots, 100010 busy and
    // 100020 idle, a second 100010 gets null, while 100030 takes over the idle one.
    if (slot->IsSending()) {
        Log::Info("网络请求已经在发送中!{}", data->ActionId);
        return nullptr;
    }
    slot->ServerUrl = Settings().ServerUrl;
    // Replaces the previous request whole, so no body of an earlier send is carried into this one.
    slot->ActionData = std::move(data);
    return slot;
}

bool HttpItemMgr::IsParallelSendOverflow() {
    return IsFull() && !GetSentItem();
}

void HttpItemMgr::RemoveAction(int actionId) {
    std::erase_if(Items, [actionId](const Entry& entry) { return entry.actionId == actionId; });
}

HttpActionItem* HttpItemMgr::AddAction(int actionId) {
    if (!IsFull()) {
        Log::Info("新建http发送对象{}", actionId);
        auto& slot = ActionItemRoot->AddChild(std::to_string(actionId)).AddComponent<HttpActionItem>();
        Items.push_back({actionId, slot});
        return &slot;
    }
    Entry* idle = GetSentItem();
    if (!idle) {
        return nullptr;
    }
    Log::Info("复用http发送对象{}->{}", idle->actionId, actionId);
    // The key must change with the reuse, or the next lookup would miss this slot and still find
    // it under the old action.
    idle->actionId = actionId;
    idle->slot->Owner().name = std::to_string(actionId);
    return idle->slot.Get();
}

HttpItemMgr::Entry* HttpItemMgr::GetSentItem() {
    for (Entry& entry : Items) {
        if (!entry.slot) {
            Log::Error("网络请求句柄为空错误！{}", entry.actionId);
            return nullptr;
        }
        if (!entry.slot->IsSending()) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace VeskGame

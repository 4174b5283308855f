#pragma once

#include <memory>
#include <vector>

#include "online/net/HttpActionItem.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// A pool of request slots, with at most one request in flight for each action.
class HttpItemMgr {
public:
    struct Entry {
        int actionId = 0;
        Ref<HttpActionItem> slot;
    };

    /// An idle slot that now carries the request. Null, after a line in the log, when there is none for it.
    HttpActionItem* GetAction(std::shared_ptr<NetActionData> data);
    bool IsParallelSendOverflow();
    void RemoveAction(int actionId);

    /// In the order in which the slots were made.
    std::vector<Entry> Items;
    int ParallelSend = 1;
    Ref<Object> ActionItemRoot;

private:
    bool IsFull() const { return std::ssize(Items) >= ParallelSend; }
    HttpActionItem* AddAction(int actionId);
    /// The first idle slot with its key, or null.
    Entry* GetSentItem();
};

}  // namespace VeskGame

/*
 * Works out which purchases a restore took back, and keeps them as rows until they are granted.
 * Queue compares the two purchase histories by order id and adds the missing orders to the
 * restored save; Pending reads the rows and Granted deletes one. A failed write in Queue is
 * thrown, while an unreadable earlier history only shortens the list.
 */
#include "core/data/saves/RestoredOrders.h"

#include <set>

#include "core/data/DataService.h"
#include "core/data/tables/ClientRWTableHistoryRecharge.h"
#include "runtime/base/Log.h"

namespace VeskGame::RestoredOrders {
namespace {

using History = ClientRWTableHistoryRecharge;

std::vector<History> ReadableHistory(Sql::Connection& save) {
    std::vector<History> purchases;
    try {
        if (DataService::IsTableExist(save, Sql::TableName<History>())) {
            save.ReadReadable(Sql::TableName<History>(), [&purchases] { return purchases.emplace_back().Columns(); });
        }
    } catch (const Sql::Error& error) {
        Log::Warning("the purchases before the restore cannot be read: {}", error.what());
    }
    // After an error, the purchases read up to then are still returned.
    return purchases;
}

bool IsQueued(Sql::Connection& save, const std::string& orderId) {
    return save.Table<SaveRestoredOrder>().Where(&SaveRestoredOrder::OrderId, orderId).Count() > 0;
}

void Add(Sql::Connection& save, SaveRestoredOrder order) {
    if (!save.Insert(order)) {
        throw Sql::Error(Sql::Error::Cause::System, save.LastFailure());
    }
}

}  // namespace

int Queue(Sql::Connection* before, Sql::Connection& restored) {
    if (!restored.CreateTable<SaveRestoredOrder>()) {
        throw Sql::Error(Sql::Error::Cause::System, restored.LastFailure());
    }
    std::set<std::string> kept;
    for (const History& purchase : restored.Table<History>().All()) {
        kept.insert(purchase.OrderId);
    }
    int queued = 0;
    for (const History& purchase : before ? ReadableHistory(*before) : std::vector<History>()) {
        // Orders without an id are passed over, since such a row means the store's list. IsQueued
        // also sees the rows added in this loop, so an order that the history holds twice is
        // queued once.
        if (!purchase.OrderId.empty() && !kept.contains(purchase.OrderId) && !IsQueued(restored, purchase.OrderId)) {
            Add(restored, {.OrderId = purchase.OrderId,
                           .Point = purchase.Point,
                           .CampaignBonus = purchase.CampaignBonus,
                           .Time = purchase.Time});
            ++queued;
        }
    }
    // Added even when there is no save before, but not again while one is still waiting.
    if (!IsQueued(restored, "")) {
        Add(restored, {});
    }
    Log::Info("{} purchases that the save before held are to be granted again, with those that the store lists",
              queued);
    return queued;
}

std::vector<SaveRestoredOrder> Pending(Sql::Connection& save) {
    if (!DataService::IsTableExist(save, Sql::TableName<SaveRestoredOrder>())) {
        return {};
    }
    return save.Table<SaveRestoredOrder>().All();
}

bool Granted(Sql::Connection& save, const SaveRestoredOrder& order) {
    return save.Delete(order);
}

}  // namespace VeskGame::RestoredOrders

#pragma once

#include <string>
#include <vector>

#include "core/data/sql/Connection.h"

namespace VeskGame {

/// A purchase paid with money that putting the saves back to an earlier moment, or losing the general save whole, took
/// back, kept in the general save until the shop grants it again: its record as the purchase history held it. The row
/// without an order id stands for the orders that the store itself lists, which are read once the store is ready.
struct SaveRestoredOrder {
    int Id = 0;
    std::string OrderId;
    std::string Point;
    float CampaignBonus = 0;
    int Time = 0;

    bool IsStoreList() const { return OrderId.empty(); }

    Sql::Row Columns() {
        return {"SaveRestoredOrder",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"OrderId", OrderId},
                 {"Point", Point},
                 {"CampaignBonus", CampaignBonus},
                 {"Time", Time}}};
    }
};

/// The orders that the shop owes again after the saves went back to an earlier moment. A grant removes its row in the
/// transaction that records the purchase, and a purchase already recorded is never granted twice, so a game killed at
/// any moment grants each one once.
namespace RestoredOrders {

/// Queues in the restored general save each order that the purchase history of the save before the restore still
/// shows, of what can be read of it, and that the restored one lacks; and a reading of the store's own list. Answers
/// how many orders of the history were queued. Throws `Sql::Error` when the restored save cannot be written.
int Queue(Sql::Connection* before, Sql::Connection& restored);

/// The orders still owed; none when nothing was restored.
std::vector<SaveRestoredOrder> Pending(Sql::Connection& save);
/// Inside the transaction that grants it.
[[nodiscard]] bool Granted(Sql::Connection& save, const SaveRestoredOrder& order);

}  // namespace RestoredOrders
}  // namespace VeskGame

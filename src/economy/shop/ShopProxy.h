#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTablePayPoint.h"
#include "core/data/tables/ClientRWTableHistoryRecharge.h"
#include "runtime/services/StoreService.h"

namespace VeskGame {

/// Starts a purchase in the store and, when it is done, grants, records and announces it.
class ShopProxy : public DataProxyBase {
public:
    void Pay(const ClientROTablePayPoint& payPoint);
    /// True when the order's items are in the save, now or from an earlier delivery of the same order.
    [[nodiscard]] bool OnPayDone(bool isSucc, const std::string& payPointId, const std::string& orderId);

    std::optional<ClientROTablePayPoint> GetItemByPayPoint(const std::string& payPointId) const;
    std::vector<ClientROTablePayPoint> GetAllPayPoints() const;
    [[nodiscard]] bool AddItemWithCampaign(const std::string& itemId, int amount);

    /// Grants once again each order paid for with money that putting the saves back to an earlier moment took back,
    /// with the record that it had; none is granted twice, whenever the game is ended.
    void GrantRestoredOrders();
    /// After such a restore, grants the orders that the store lists and the history lacks.
    void GrantListedOrders(const std::vector<StoreProduct>& listed);

private:
    [[nodiscard]] bool AddItemWithBonus(const std::string& itemId, int amount, float campaignBonus);
    [[nodiscard]] bool GrantAndRecord(const ClientROTablePayPoint& payPoint, const ClientRWTableHistoryRecharge& record,
                                      bool isRestored = false);
};

/// Tells the player, with its sound, that something was bought or could not be.
void ShowPurchaseNotice(bool isSucc);

}  // namespace VeskGame

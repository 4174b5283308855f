#pragma once

#include "runtime/scene/Object.h"
#include "runtime/services/StoreService.h"

namespace VeskGame {

/// Sells through a sheet of its own and charges nothing. Like a real store it keeps a ledger, delivers an unfinished
/// order again at the next start, and lets subscriptions run out.
class StandInStore : public StoreService, public Tracked {
public:
    void Initialize(const std::vector<ProductDefinition>& definitions, Listener newListener) override;
    std::vector<StoreProduct> Products() const override;
    void Purchase(const std::string& productId) override;
    void Finish(const std::string& transactionId) override;
    bool HasActiveSubscription() const override;
    std::vector<StoreProduct> PastOrders() const override;
    std::string PlatformName() const override { return "Linux"; }

private:
    /// One that the catalogue lacks is not available.
    StoreProduct Describe(const std::string& productId, std::string transactionId = {}) const;
    void PlaceOrder(const std::string& productId);
    void DeliverUnfinished();

    std::vector<ProductDefinition> catalogue;
    Listener listener;
    Ref<Object> sheet;
};

}  // namespace VeskGame

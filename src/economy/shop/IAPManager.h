#pragma once

#include <string>

#include "core/app/ToolSingletonMono.h"
#include "runtime/services/StoreService.h"

namespace VeskGame {

struct ClientROTablePayPoint;

/// The front of the store: it registers the pay points as products, and passes on what becomes of a purchase.
class IAPManager : public ToolSingletonMono<IAPManager> {
public:
    void Setup() override;
    void InitializePurchasing();
    bool IsInitialized() const { return store != nullptr; }

    void BuyProductID(const ClientROTablePayPoint& payPoint);
    void RestorePurchases();
    /// Grants again what was paid for with money and taken back when the saves went back to an earlier moment.
    void GrantRestoredOrders();
    /// The price of a product as the store words it, in the player's own currency; empty while the store has not
    /// described it.
    std::string PriceTextOf(const std::string& productId) const;

private:
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void PrintInfo() const;
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
    static void BuyFail(const std::string& productId, const std::string& orderId);

    StoreService* store = nullptr;
};

}  // namespace VeskGame

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Callback.h"
#include "runtime/services/ProductType.h"

namespace VeskGame {

/// What the game tells the store about something that it sells.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The id under which every store lists it.
    std::string storeSpecificId;
    /// For a store that has no price list of its own.
    int priceInCents = 0;
};

struct StoreProduct {
    ProductDefinition definition;
    bool isAvailable = true;
    std::string title;
    std::string description;
    std::string currencyCode;
    std::string priceText;
    /// The order that an event is about.
    std::string transactionId;
    /// When that order was paid, in seconds since 1970; 0 where the store does not say.
    std::int64_t purchased = 0;
};

/// An in-app purchase service, whose answers arrive on the main thread.
class StoreService {
public:
    struct Listener {
        Callback<> onInitialized;
        Callback<const std::string& /*reason*/> onInitializeFailed;
        /// An order is delivered again at each start until it is finished.
        Callback<const StoreProduct&> onPurchase;
        Callback<const StoreProduct&, const std::string& /*reason*/> onPurchaseFailed;
    };

    virtual ~StoreService() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& definitions, Listener listener) = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Finish(const std::string& transactionId) = 0;
    virtual bool HasActiveSubscription() const = 0;
    /// The orders that the store lists as bought by this player, finished ones among them; none where it keeps no
    /// such list.
    virtual std::vector<StoreProduct> PastOrders() const { return {}; }

    virtual std::string PlatformName() const = 0;
    /// Only Apple's stores restore on request. Restored orders arrive like new ones.
    virtual bool CanRestore() const { return false; }
    virtual void RestoreTransactions(Callback<bool> onAnswer) { onAnswer(false); }
};

}  // namespace VeskGame

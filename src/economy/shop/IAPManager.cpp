/*
 * Connects the shop to the platform's store. Setup first grants restored orders, then hands the
 * pay points to StoreService as products, along with four callbacks. The store pointer stays null
 * until OnInitialized, and purchase, restore and price lookups check it through IsInitialized.
 * Completed and failed purchases both end in ShopProxy's OnPayDone, which decides what the player
 * gets.
 */
#include "economy/shop/IAPManager.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/sql/Connection.h"
#include "economy/shop/ShopProxy.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/services/Services.h"
#include "runtime/system/Localization.h"

namespace VeskGame {

REGISTER_COMPONENT(IAPManager);

void IAPManager::Setup() {
    Log::Info("加载内购管理模块");
    // On the first run the store is not yet set, so this covers the shop's own part; OnInitialized
    // passes on the store's past orders later.
    GrantRestoredOrders();
    InitializePurchasing();
}

void IAPManager::GrantRestoredOrders() {
    ShopProxy& shop = *GetProxy<ShopProxy>();
    shop.GrantRestoredOrders();
    // When called after initialization, the store's past orders are passed on as well.
    if (IsInitialized()) {
        shop.GrantListedOrders(store->PastOrders());
    }
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) {
        return;
    }
    // Kept in a local variable, because setting store here would make IsInitialized true before
    // the service has reported back.
    auto* service = Services::Find<StoreService>();
    if (!service) {
        OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    std::vector<ProductDefinition> products;
    for (const ClientROTablePayPoint& point : GetProxy<ShopProxy>()->GetAllPayPoints()) {
        products.push_back({point.Id, point.GetProductConsumWithType(), point.BackendId, point.Price});
    }
    service->Initialize(products,
                        {Bind(this, &IAPManager::OnInitialized), Bind(this, &IAPManager::OnInitializeFailed),
                         Bind(this, &IAPManager::ProcessPurchase), Bind(this, &IAPManager::OnPurchaseFailed)});
}

// Starts a purchase, whose outcome arrives later through ProcessPurchase or OnPurchaseFailed. If
// the store is not ready, or has no available product with this id, it fails at once with an empty
// order id, since no transaction exists.
void IAPManager::BuyProductID(const ClientROTablePayPoint& payPoint) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        BuyFail(payPoint.Id, "");
        return;
    }
    for (const StoreProduct& product : store->Products()) {
        if (product.definition.id == payPoint.Id && product.isAvailable) {
            Log::Info("Purchasing product asychronously: '{}' '{}'", payPoint.Id, product.definition.storeSpecificId);
            store->Purchase(payPoint.Id);
            return;
        }
    }
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase. Product ID: "
        "{}",
        payPoint.Id);
    BuyFail(payPoint.Id, "");
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
    } else if (store->CanRestore()) {
        Log::Info("RestorePurchases started ...");
        // The result is just logged; this callback grants nothing.
        store->RestoreTransactions([](bool result) {
            Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                      FlagText(result));
        });
    } else {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", store->PlatformName());
    }
}

// An empty text means that the store is not ready, the id is unknown or the product is
// unavailable. Callers can't tell these apart.
std::string IAPManager::PriceTextOf(const std::string& productId) const {
    if (!IsInitialized()) {
        return "";
    }
    for (const StoreProduct& product : store->Products()) {
        if (product.definition.id == productId && product.isAvailable) {
            return product.priceText;
        }
    }
    return "";
}

void IAPManager::OnInitialized() {
    Log::Info("内购模块初始化 完成！");
    // Set before anything else, because PrintInfo and the calls below dereference it.
    store = Services::Find<StoreService>();
    PrintInfo();
    GetProxy<ShopProxy>()->GrantListedOrders(store->PastOrders());
    // This draws the subscriber's reward of the day, and ends a subscription that has run out.
    // Unsaved, it is tried again at the next start.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeSubscription(store->HasActiveSubscription()));
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Log::Info("内购初始化错误 OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::PrintInfo() const {
    Log::Info("+++++打印所有计费点信息+++++");
    for (const StoreProduct& product : store->Products()) {
        if (product.isAvailable) {
            // The price is held in cents, so 499 is logged as 4.99, next to the store's own
            // wording.
            Log::Info("{} - {} - {} - {} - {} - {}", product.title, product.description, product.currencyCode,
                      product.definition.priceInCents / 100.0, Localization::Current().WithNumbers(product.priceText),
                      product.transactionId);
        }
    }
    Log::Info("-----打印所有计费点信息-----");
}

void IAPManager::ProcessPurchase(const StoreProduct& product) {
    Log::Info("内购支付完成={} {}", product.definition.id, product.definition.storeSpecificId);
    // The transaction is finished after the shop has accepted the payment. Finishing first would
    // close an order whose goods might not have been granted; when OnPayDone returns false, it
    // stays open with the store.
    if (GetProxy<ShopProxy>()->OnPayDone(true, product.definition.id, product.transactionId)) {
        store->Finish(product.transactionId);
    }
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.definition.storeSpecificId,
              reason);
    // Unlike the early failures in BuyProductID, this one passes on the transaction id that came
    // with the product.
    BuyFail(product.definition.id, product.transactionId);
}

void IAPManager::BuyFail(const std::string& productId, const std::string& orderId) {
    // It tells the player itself, and a failed purchase grants nothing to write.
    static_cast<void>(GetProxy<ShopProxy>()->OnPayDone(false, productId, orderId));
}

}  // namespace VeskGame

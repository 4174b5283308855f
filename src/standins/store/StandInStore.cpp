/*
 * Sells against a ledger file instead of a payment service. `Initialize` has to come first, as it
 * supplies the catalogue and the listener. `Purchase` opens a sheet whose buttons lead either to
 * `PlaceOrder`, which records the order and then reports it, or to a failure; `Finish` later marks
 * the order as done, and `DeliverUnfinished` reports the unmarked ones again after the next
 * initialisation. Each operation loads the ledger afresh, so the file and not this object holds
 * the state of the orders.
 */
#include "standins/store/StandInStore.h"

#include <algorithm>

#include "core/events/WidgetTimer.h"
#include "core/services/ToolLang.h"
#include "runtime/base/Clock.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Templates.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "standins/store/StoreLedger.h"

namespace VeskGame {
namespace {

/// Long enough for the first window to be up, so that the player sees what arrives.
constexpr float RedeliveryDelay = 1;

/// The store knows a plan's length from the end of its id.
std::chrono::seconds PeriodOf(const ProductDefinition& plan) {
    if (plan.storeSpecificId.ends_with("week")) {
        return std::chrono::days(7);
    }
    // Any other ending counts as a month of 30 days.
    return std::chrono::days(plan.storeSpecificId.ends_with("year") ? 365 : 30);
}

}  // namespace

void StandInStore::Initialize(const std::vector<ProductDefinition>& definitions, Listener newListener) {
    catalogue = definitions;
    listener = std::move(newListener);
    // Told before the redelivery is scheduled, so the game knows that the store is ready when an
    // old order arrives.
    listener.onInitialized();
    if (!std::ranges::all_of(StoreLedger::Load().orders, &StoreLedger::Order::isFinished)) {
        Object& courier = Camera::Ui()->Owner().AddChild("StoreCourier");
        DelayDoAction(courier, Bind(this, &StandInStore::DeliverUnfinished), RedeliveryDelay);
    }
}

std::vector<StoreProduct> StandInStore::Products() const {
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : catalogue) {
        products.push_back(Describe(definition.id));
    }
    return products;
}

void StandInStore::Purchase(const std::string& productId) {
    const StoreProduct product = Describe(productId);
    // Null stands for two cases, a sheet that is still open and a template that gave no object;
    // both are reported as a pending purchase.
    Object* opened = sheet ? nullptr : Templates::Instantiate("StandIns/StoreSheet", Camera::Ui()->Owner());
    if (!opened) {
        listener.onPurchaseFailed(product, "ExistingPurchasePending");
        return;
    }
    sheet = opened;
    opened->Find("Sheet/Product")->GetComponent<Label>()->SetText(product.title);
    opened->Find("Sheet/Price")->GetComponent<Label>()->SetText(product.priceText);
    // The id is captured by value, because the click comes after this call has returned and the
    // caller's string may be gone.
    OnClick(opened->Find("Sheet/Buy"), this, [this, productId] {
        // `sheet` is emptied before the listener hears of the result, so the game can start
        // another purchase from its callback.
        std::exchange(sheet, nullptr)->Destroy();
        PlaceOrder(productId);
    });
    OnClick(opened->Find("Sheet/Cancel"), this, [this, product] {
        std::exchange(sheet, nullptr)->Destroy();
        listener.onPurchaseFailed(product, "UserCancelled");
    });
}

void StandInStore::Finish(const std::string& transactionId) {
    StoreLedger ledger = StoreLedger::Load();
    const auto order = std::ranges::find(ledger.orders, transactionId, &StoreLedger::Order::id);
    // An id that the ledger lacks is ignored, and the file is not rewritten.
    if (order != ledger.orders.end()) {
        order->isFinished = true;
        // An order that cannot be marked comes again, and the game knows it then.
        static_cast<void>(ledger.Save());
    }
}

bool StandInStore::HasActiveSubscription() const {
    // Anything but a subscription has expiry 0, which is long past, so the type needs no check. A
    // plan that expires this very second has run out, and unfinished orders count too.
    return std::ranges::any_of(StoreLedger::Load().orders,
                               [](const StoreLedger::Order& order) { return order.expiry > Clock::UnixSeconds(); });
}

std::vector<StoreProduct> StandInStore::PastOrders() const {
    std::vector<StoreProduct> orders;
    for (const StoreLedger::Order& order : StoreLedger::Load().orders) {
        // Orders whose product has left the catalogue stay in the list, described as unavailable.
        orders.push_back(Describe(order.productId, order.id));
        orders.back().purchased = order.purchased;
    }
    return orders;
}

StoreProduct StandInStore::Describe(const std::string& productId, std::string transactionId) const {
    const auto found = std::ranges::find(catalogue, productId, &ProductDefinition::id);
    if (found == catalogue.end()) {
        // Holds little more than the ids, which is enough for listing a past order;
        // `DeliverUnfinished` passes such a product over.
        return {.definition = {productId}, .isAvailable = false, .transactionId = std::move(transactionId)};
    }
    return {
        .definition = *found,
        .title = ToolLang::GetMsg("DB_" + productId + "_Name"),
        .description = ToolLang::GetMsg("LANG_Store_NoCharge"),
        .currencyCode = "USD",
        // As a store words a price for the place of its player: here, in the language of the game.
        .priceText = DollarsText(found->priceInCents),
        .transactionId = std::move(transactionId),
    };
}

void StandInStore::PlaceOrder(const std::string& productId) {
    StoreLedger ledger = StoreLedger::Load();
    // The time keeps the ids apart even when the ledger has been lost.
    const StoreProduct product =
        Describe(productId, fmt::format("standin-{}-{}", Clock::UnixSeconds(), ledger.orders.size() + 1));
    const bool isPlan = product.definition.type == ProductType::Subscription;
    // A weekly plan bought at second 1,000,000 runs out at 1,000,000 + 604,800 = 1,604,800.
    const std::int64_t expiry = isPlan ? Clock::UnixSeconds() + PeriodOf(product.definition).count() : 0;
    ledger.orders.push_back({product.transactionId, productId, expiry, false, Clock::UnixSeconds()});
    // The game hears of a purchase only once it is on file; otherwise `Finish` would not find the
    // order and a restart could not deliver it. The failure is described without a transaction id,
    // since no order was kept.
    if (ledger.Save()) {
        listener.onPurchase(product);
    } else {
        listener.onPurchaseFailed(Describe(productId), "PurchasingUnavailable");
    }
}

void StandInStore::DeliverUnfinished() {
    // Walks a copy loaded once, so the listener may call `Finish` from its callback, which loads
    // and rewrites the file, without disturbing the loop.
    for (const StoreLedger::Order& order : StoreLedger::Load().orders) {
        if (const StoreProduct product = Describe(order.productId, order.id);
            !order.isFinished && product.isAvailable) {
            listener.onPurchase(product);
        }
    }
}

}  // namespace VeskGame

/*
 * Fills the price label and the reward cells once, at creation, from the table row of its pay
 * point; if the table has no such row, both stay as the template has them.
 */
#include "economy/shop/WidgetPayPoint.h"

#include "core/app/DataProxyManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetPayPoint);

void WidgetPayPoint::Fields(FieldList& fields) {
    fields.Add("payPoint", payPoint);
    fields.Optional("labelPrice", labelPrice);
    fields.Add("items", items);
}

void WidgetPayPoint::OnCreate() {
    if (const auto row = GetProxy<ShopProxy>()->GetItemByPayPoint(payPoint)) {
        // The store's own words for its price are in the currency that the player pays in.
        const IAPManager* store = IAPManager::Instance();
        const std::string fromStore = store ? store->PriceTextOf(row->Id) : "";
        // Without a store, or with an empty text from it, the table's price in US cents is written
        // instead: 799 as "$7.99" in English.
        SetText(labelPrice, fromStore.empty() ? DollarsText(row->Price) : fromStore);
        WidgetRewardItem::ShowAll(items, row->Rewards());
    }
}

}  // namespace VeskGame

/*
 * Describes a store product as one flat row: its ids, price and kind, and six pairs of item and
 * amount. The kind and the once-only mark are stored as whole numbers and read through small
 * methods, while `Rewards` gathers the pairs into one list.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"
#include "runtime/services/ProductType.h"

namespace VeskGame {

/// One product of the store, with the items that it grants.
struct ClientROTablePayPoint {
    std::string Id;
    /// The store's own id of the product.
    std::string BackendId;
    /// What a purchase adds to the account's `Recharge`.
    int Price = 0;
    // The number of a `ProductType`, which `GetProductConsumWithType` turns back into the enum.
    int ProductConsumType = 0;
    /// It can be bought once only.
    int IsLimitOffer = 0;
    std::string Name;
    std::string Description;
    // Pairs are matched by number: `ItemId1` goes with `Amount1`, and so on up to 6.
    std::string ItemId1;
    int Amount1 = 0;
    std::string ItemId2;
    int Amount2 = 0;
    std::string ItemId3;
    int Amount3 = 0;
    std::string ItemId4;
    int Amount4 = 0;
    std::string ItemId5;
    int Amount5 = 0;
    std::string ItemId6;
    int Amount6 = 0;

    // A plain cast without a range check, so the numbers in the table must be kept in step with
    // the values of the enum.
    ProductType GetProductConsumWithType() const { return static_cast<ProductType>(ProductConsumType); }
    bool IsSubscription() const { return GetProductConsumWithType() == ProductType::Subscription; }
    // Only 1 counts as set; 0 or 2 would both read as no limit.
    bool IsLimitOfferBool() const { return IsLimitOffer == 1; }
    // The pairs keep their column order and all six are listed. A product that fills only two of
    // them still passes four more with an empty id and an amount of 0.
    RewardSlots Rewards() const {
        return {{ItemId1, Amount1}, {ItemId2, Amount2}, {ItemId3, Amount3},
                {ItemId4, Amount4}, {ItemId5, Amount5}, {ItemId6, Amount6}};
    }

    Sql::Row Columns() {
        return {"ClientROTablePayPoint",
                {{"Id", Id, Sql::Key::Primary},
                 {"BackendId", BackendId},
                 {"Price", Price},
                 {"ProductConsumType", ProductConsumType},
                 {"IsLimitOffer", IsLimitOffer},
                 {"Name", Name},
                 {"Description", Description},
                 {"ItemId1", ItemId1},
                 {"Amount1", Amount1},
                 {"ItemId2", ItemId2},
                 {"Amount2", Amount2},
                 {"ItemId3", ItemId3},
                 {"Amount3", Amount3},
                 {"ItemId4", ItemId4},
                 {"Amount4", Amount4},
                 {"ItemId5", ItemId5},
                 {"Amount5", Amount5},
                 {"ItemId6", ItemId6},
                 {"Amount6", Amount6}}};
    }
};

}  // namespace VeskGame

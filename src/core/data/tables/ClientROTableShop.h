#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/data/sql/Row.h"

namespace VeskGame {

/// One skin on sale. The skins are shown in the order of their ids.
struct ClientROTableShop {
    int Id = 0;
    std::string ItemId;
    int ItemCategory = 0;
    int ItemSubCategory = 0;
    /// For a background, its `TableConsts::BackgroundTypes`.
    int ItemParam = 0;
    int Quality = 0;
    int Level = 0;
    int Num = 0;
    /// The item id of the currency.
    std::string PriceType;
    int Price = 0;
    int IsRecovery = 0;
    std::string RecoveryPriceType;
    int RecoveryPrice = 0;
    int IsRent = 0;
    int RentDurationTime = 0;
    int IsOpen = 0;

    TableConsts::ItemTypes CategoryWithType() const { return static_cast<TableConsts::ItemTypes>(ItemCategory); }
    bool IsRecoveryBool() const { return IsRecovery == 1; }
    bool IsRentBool() const { return IsRent == 1; }
    bool IsOpenBool() const { return IsOpen == 1; }
    /// Turns this copy of the row into an offer to rent the skin for `SkinRentTime`.
    void Rent1Day();

    Sql::Row Columns() {
        return {"ClientROTableShop",
                {{"Id", Id, Sql::Key::Primary},
                 {"ItemId", ItemId},
                 {"ItemCategory", ItemCategory},
                 {"ItemSubCategory", ItemSubCategory},
                 {"ItemParam", ItemParam},
                 {"Quality", Quality},
                 {"Level", Level},
                 {"Num", Num},
                 {"PriceType", PriceType},
                 {"Price", Price},
                 {"IsRecovery", IsRecovery},
                 {"RecoveryPriceType", RecoveryPriceType},
                 {"RecoveryPrice", RecoveryPrice},
                 {"IsRent", IsRent},
                 {"RentDurationTime", RentDurationTime},
                 {"IsOpen", IsOpen}}};
    }
};

}  // namespace VeskGame

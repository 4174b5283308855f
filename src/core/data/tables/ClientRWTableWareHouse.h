#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/data/sql/Row.h"

namespace VeskGame {

struct ClientROTableRewardData;
struct ClientROTableShop;

/// One item that the player owns or rents.
struct ClientRWTableWareHouse {
    int Id = 0;
    std::string ItemId;
    int Category = 0;
    int SubCategory = 0;
    int Quality = 0;
    int Level = 0;
    int Num = 0;
    /// What its sub-category falls back to when the equipped item is gone.
    int IsDefault = 0;
    /// It can be sold back, at the price that follows.
    int IsRecovery = 0;
    std::string RecoveryPriceType;
    int RecoveryPrice = 0;
    int IsEquip = 0;
    int IsRent = 0;
    int RentStartTime = 0;
    int RentDurationTime = 0;

    /// A rent starts now.
    static ClientRWTableWareHouse Create(const ClientROTableRewardData& reward);
    static ClientRWTableWareHouse Create(const ClientROTableShop& offer);

    TableConsts::ItemTypes CategoryWithType() const { return static_cast<TableConsts::ItemTypes>(Category); }
    bool IsDefaultBool() const { return IsDefault == 1; }
    bool IsRecoveryBool() const { return IsRecovery == 1; }
    bool IsEquipBool() const { return IsEquip == 1; }
    bool IsRentBool() const { return IsRent == 1; }
    bool IsEnableSell() const { return IsRecoveryBool() && !IsDefaultBool() && !IsEquipBool(); }
    void Equip() { IsEquip = 1; }
    void Unload() { IsEquip = 0; }
    /// The form in which the log shows it.
    std::string ToString() const;

    Sql::Row Columns() {
        return {"ClientRWTableWareHouse",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"ItemId", ItemId},
                 {"Category", Category},
                 {"SubCategory", SubCategory},
                 {"Quality", Quality},
                 {"Level", Level},
                 {"Num", Num, Sql::NotNegative},
                 {"IsDefault", IsDefault},
                 {"IsRecovery", IsRecovery},
                 {"RecoveryPriceType", RecoveryPriceType},
                 {"RecoveryPrice", RecoveryPrice, Sql::NotNegative},
                 {"IsEquip", IsEquip},
                 {"IsRent", IsRent},
                 {"RentStartTime", RentStartTime},
                 {"RentDurationTime", RentDurationTime}}};
    }
};

}  // namespace VeskGame
